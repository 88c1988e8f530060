return require("ui").root {}
