-- A script's files keep every byte, and its mistakes are errors with fixed texts.
local bytes = string.pack("BHz", 255, 0, "text") .. Venrik.Game_EncryptString("secret")
expect.same(Venrik.SaveDataText("logs/old/a.txt", bytes), true)
expect.same(Venrik.LoadDataText("logs/old/a.txt"), bytes)
expect.same({ Venrik.IsDir("logs"), Venrik.IsFileExists("logs"), Venrik.LoadDataText("none") }, { true, false, false })

-- Any value of the flag but nil or false, 0 too, makes the name a path of its own.
expect.same(Venrik.LoadDataText("logs/old/a.txt", 0), false)
expect.same(Venrik.LoadDataText(Venrik.CONST.dataPath .. "logs/old/a.txt", 0), bytes)
expect.same(Venrik.LoadDataText("logs/old/a.txt", nil), bytes)

Venrik.SaveDataText("number", 12)
expect.same(Venrik.LoadDataText("number"), "12")

Venrik.SaveEncryptDataText("logs/b.txt", "größer")
expect.differs(Venrik.LoadDataText("logs/b.txt"):sub(2), "größer")
expect.same(Venrik.LoadEncryptDataText("logs/b.txt"), "größer")
Venrik.SaveEncryptDataText("logs/b.txt.bak", "")
expect.same({ Venrik.LoadDataText("logs/b.txt.bak"), Venrik.LoadEncryptDataText("logs/b.txt.bak") }, { "", false })

-- A scrambled file is the mode byte and the scrambled text, as the scrambling function gives them.
Venrik.SaveDataText("scrambled", Venrik.Game_EncryptString("größer"))
expect.same(Venrik.LoadEncryptDataText("scrambled"), "größer")
Venrik.SaveDataText("scrambled", Venrik.Game_EncryptString(""))
expect.same({ Venrik.LoadDataText("scrambled"), Venrik.LoadEncryptDataText("scrambled") }, { "\0", false })
expect.same(#Venrik.Game_EncryptString(string.rep("é", 2500)), 5001)

expect.same(Venrik.DeleteFileByType("logs", ".txt"), true)
expect.same(Venrik.DeleteFile("logs/b.txt"), false)
expect.same({ Venrik.DeleteFile("logs/b.txt.bak"), Venrik.IsFileExists("logs/old/a.txt") }, { true, true })
expect.same({ Venrik.DeleteFileByType("new", ".txt"), Venrik.IsDir("new") }, { true, true })

expect.same({ Venrik.VerifyDir(Venrik.CONST.dataPath .. "made/deep"), Venrik.IsDir("made/deep") }, { true, true })
expect.same({ Venrik.VerifyFileDir(""), Venrik.VerifyDir(), Venrik.IsDir(""), Venrik.IsFileExists() },
  { false, false, false, false })

expect.error("bad file name", Venrik.SaveDataText, "", "x")
expect.error("bad file name ", Venrik.LoadDataText)
expect.error("bad file name", Venrik.DeleteFile, "")
expect.error("param is not a text", Venrik.SaveDataText, "a", {})
expect.error("param is not a text", Venrik.SaveEncryptDataText, "a")
expect.error("fail save file ", Venrik.SaveDataText, "logs/old/a.txt/below", "x")
expect.error("fail create file ", Venrik.SaveEncryptDataText, "logs", "x")
expect.error("bad directory name", Venrik.DeleteFileByType, "", ".txt")
expect.error("bad file type", Venrik.DeleteFileByType, "logs")

expect.same(Venrik.GetPwdMD5(""), "d41d8cd98f00b204e9800998ecf8427e")
expect.same(Venrik.StringUncompress(Venrik.StringCompress("größer")), "größer")
expect.same(Venrik.StringUncompress("AAAA"), "")
expect.error("not Base64", Venrik.StringUncompress, "!")
expect.no_errors()
