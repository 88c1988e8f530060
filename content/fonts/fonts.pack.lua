-- Built in, so that the update screen can show text before any package is open.

pack.font("./faces/chinese", "wqy-microhei.ttc")

for name, file in pairs({ text = "Dosis-SemiBold.otf", title = "Dosis-ExtraBold.otf" }) do
  pack.font("./faces/" .. name, file)
  pack.asset("./" .. name, { type = "Font", mFace = "fonts/faces/" .. name, mFallback = "fonts/faces/chinese" })
end
