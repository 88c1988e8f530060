-- The sample's accounts with the outside world: its advert units. The store's items are the rows of the table
-- store_list, by their `cost`.

-- The native part shows the ad network's sample ads in test mode, whatever these say.
ADS = {
  app = "zambro-sample-app",
  banner = "zambro-sample-banner",
  interstitial = "zambro-sample-interstitial",
  rewarded = "zambro-sample-rewarded",
  test_mode = 1,
}
