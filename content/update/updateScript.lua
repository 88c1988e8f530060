-- The update: reads the version list that the route "versions" names, fetches each package or bundle that
-- changed into the version folder, checks it, and moves or patches it into the update folder. The version is
-- stored last, so an update that is cut short is taken up again at the next start. docs/updates.md tells
-- how to publish one.
--
-- Each step may start one task; onDownloadFinished then hands its result to `after`, which returns the next
-- step, or the exit code: 0 goes on to the game, 1 starts over.

local cjson = require("cjson.safe")

local GO_ON, START_OVER = 0, 1
local MOST_FAILURES = 3

-- Globals outlive a retry.
failures = failures or 0

local after
local waiting_for_tap = false

local function text(id, ...)
  local args = { ... }
  local template = m6aux.GetLocaleText("update." .. id) or id
  return (template:gsub("{(%d)}", function(i) return tostring(args[tonumber(i) + 1]) end))
end

local function show(id, fraction, ...) m6aux.FireProgress(text(id, ...), fraction or -1) end

local function is_full_address(route) return route:lower():match("^https?://") ~= nil end

-- Relative to the version list's own address.
local function address_of(url, list_url)
  if is_full_address(url) then return url end
  return list_url:match("^(.*/)") .. url
end

-- A step that starts no task is followed at once by `after`.
local function then_do(handler) return function() after = handler end end

local function go_on(id)
  return then_do(function()
    if id then show(id) end
    return GO_ON
  end)
end

local function failed()
  failures = failures + 1
  return function()
    show(failures >= MOST_FAILURES and "giveup" or "failed")
    waiting_for_tap = true
    m6aux.CreateCommonAsyncTask()
    after = function() return failures >= MOST_FAILURES and GO_ON or START_OVER end
  end
end

function onDialogButtonClick(name)
  if name == "retry" and waiting_for_tap then
    waiting_for_tap = false
    m6aux.SetAsyncTaskFinished()
  end
end

local list, list_url, plan, total_bytes, done_bytes

local function job_download(job)
  return function()
    m6aux.StartDownloadFile(address_of(job.url, list_url), job.download, job.size)
    after = function(has_error)
      if has_error or m6aux.GetFileMD5(job.download) ~= job.md5 then
        m6aux.DeleteFile(job.download)
        return failed()
      end
      done_bytes = done_bytes + job.size
      return job.install()
    end
  end
end

function onProgress(bytes)
  if not plan or total_bytes <= 0 then return end
  show("downloading", math.min(1, (done_bytes + bytes) / total_bytes))
end

local next_job

-- The whole file is checked in the version folder, then takes its place in one move.
local function whole_job(file)
  local job = { url = file.url, size = file.size, md5 = file.md5, download = m6aux.versDir .. file.name }
  function job.install()
    show("installing")
    if not m6aux.MoveFile(job.download, m6aux.updateDir .. file.name) then return failed() end
    return next_job()
  end
  return job
end

-- The patch is applied to a copy in the version folder; a patch that does not fit gives way to the whole file.
local function patch_job(file, patch)
  local job = { url = patch.url, size = patch.size, md5 = patch.md5, download = m6aux.versDir .. file.name .. ".patch" }
  function job.install()
    show("installing")
    local copy, target = m6aux.versDir .. file.name, m6aux.updateDir .. file.name
    local patched = m6aux.CopyFile(target, copy) and m6aux.ApplyPatch(job.download, copy)
      and m6aux.GetFileMD5(copy) == file.md5
    m6aux.DeleteFile(job.download)
    if not patched then
      m6aux.DeleteFile(copy)
      local whole = whole_job(file)
      total_bytes = total_bytes + whole.size
      table.insert(plan, 1, whole)
      return next_job()
    end
    if not m6aux.MoveFile(copy, target) then return failed() end
    return next_job()
  end
  return job
end

local function finish()
  m6aux.SetVersion(list.version)
  m6aux.SetVerInfo(text("version", list.version))
  m6aux.DeleteFile(m6aux.versDir .. "versions.json")
  return go_on("done")
end

function next_job()
  local job = table.remove(plan, 1)
  if not job then return finish() end
  return job_download(job)
end

-- A file that is already in place, from an update that was cut short, is not fetched again.
local function make_plan()
  plan, total_bytes, done_bytes = {}, 0, 0
  for _, file in ipairs(type(list.files) == "table" and list.files or {}) do
    local present = m6aux.GetFileMD5(m6aux.updateDir .. file.name)
    if present ~= file.md5 then
      local patch = present and type(file.patches) == "table" and file.patches[m6aux.currentVer]
      local job = patch and patch_job(file, patch) or whole_job(file)
      total_bytes = total_bytes + job.size
      plan[#plan + 1] = job
    end
  end
end

local function read_list(has_error)
  local path = m6aux.versDir .. "versions.json"
  if has_error then return go_on("offline") end
  list = cjson.decode(m6aux.ReadFile(path) or "")
  if type(list) ~= "table" or type(list.version) ~= "string" then return go_on("offline") end
  if m6aux.GetVersionCompare(list.version, m6aux.currentVer) ~= 2 then return go_on("uptodate") end
  make_plan()
  show("downloading", 0)
  return next_job()
end

m6aux.SetVerInfo(text("version", m6aux.currentVer))
show("checking", 0)
list_url = m6aux.GetConfig("versions")
if list_url and not is_full_address(list_url) and m6aux.PingByUDPAddr() then list_url = m6aux.GetConfig("versions") end
if not list_url or not is_full_address(list_url) then
  after = function() return go_on("offline") end
else
  m6aux.StartDownloadFile(list_url, m6aux.versDir .. "versions.json")
  after = read_list
end

function onDownloadFinished(has_error, message)
  local handler = after
  after = nil
  if not handler then return GO_ON end
  return handler(has_error, message)
end
