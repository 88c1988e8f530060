-- options: --seed 4 --size 480x800
-- options: --seed 4 --size 720x1280
-- options: --seed 4 --size 1080x2340
-- options: --seed 4 --size 1536x2048
-- A present paid in gems flies into the gem counter, and its amount pops over the counter, in front of it, at
-- every size. The picture goes to $ZAMBRO_SHOTS, if it is set.
local AMOUNT = "Texts/Points/RisingPointText"
local folder = os.getenv("ZAMBRO_SHOTS")

Drive.start_game()
Drive.claim_present_gems()
Drive.await(Drive.floating_amount, 4)
-- Past its pop, before it fades.
Drive.seconds(0.3)
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
if folder then Drive.screenshot(folder .. "/present-amount-" .. size .. ".png") end
-- It says what was paid.
local paid
for _, event in ipairs(Drive.events()) do
  if event[1] == "ZAMBRO_ADD_GOLD" then paid = event[2] end
end
expect.same(Drive.floating_amount().text, "+" .. tostring(paid))
local over = Drive.overlaps(AMOUNT, "Purse/Gold/Gems/")
assert(#over > 0, "the amount is not drawn over the gem counter")
for _, pair in ipairs(over) do assert(pair.one_over, pair.other .. " hides the amount") end
expect.no_errors()
