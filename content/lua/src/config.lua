-- The sample's accounts with the outside world: its advert units, and what the items of its store give.

-- The native part shows the ad network's sample ads in test mode, whatever these say.
ADS = {
  app = "zambro-sample-app",
  banner = "zambro-sample-banner",
  interstitial = "zambro-sample-interstitial",
  rewarded = "zambro-sample-rewarded",
  test_mode = 1,
}

-- Gems, by the store's name of the item. A purchase of anything else waits in the journal for a version that
-- knows it.
GEMS_BY_ITEM = {
  gems_1 = 100,
  gems_2 = 550,
  gems_3 = 1200,
  gems_4 = 2600,
}
