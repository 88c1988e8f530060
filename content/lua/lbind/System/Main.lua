-- The second start script. The host calls Main once it has run.

function Main()
  -- Screens come and go in bursts, so the collector may wait until the heap has grown by half.
  collectgarbage("setpause", 150)
end
