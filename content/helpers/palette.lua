-- The one palette: a twilight sky, warm paper, and five bright bricks.

return {
  night = "#1b1745",
  dusk = "#34297a",
  violet = "#5b46b8",
  lilac = "#a793f0",
  horizon = "#f2a07b",

  paper = "#fff6e5",
  sand = "#f3dfbb",
  ink = "#3a2b5f",
  white = "#ffffff",

  gold = "#ffc93c",
  orange = "#ff8c42",
  teal = "#2ec4b6",

  blue = "#3fa7ff",
  red = "#ff5d5d",
  yellow = "#ffd23f",
  green = "#4cd681",
  pink = "#ff7ad1",
}
