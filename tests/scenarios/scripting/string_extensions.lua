-- Each case is the expected results, then the function and its arguments.
local cases = {
  { { "a", "b", "", "c" }, "splitn", "a,b;,c", ",;" },
  { { "a", "b,c,d" }, "splitn", "a,b,c,d", ",", 2 },
  { { "a,b" }, "splitn", "a,b", "", 11 },
  { { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j,k" }, "splitn", "a,b,c,d,e,f,g,h,i,j,k", ",", 10 },
  { {}, "splitn", "", "," },
  { { "name.txt" }, "filename", "dir/sub\\name.txt" },
  { { "" }, "filename", "dir/" },
  { {}, "filename", "" },
  { { true }, "head_of", "abc", "" },
  { { false }, "tail_of", "ab", "cab" },
  { { true }, "bit", "\1\128", 15 },
  { { false }, "bit", "\255", 8 },
  { { false }, "bit", "\255", -1 },
  { { "b-b-" }, "replace", "aa-aa-", "aa", "b" },
  { { "a-2" }, "CSFormat", "{0}-{1}", "a", 2 },
  { { "{0}" }, "CSFormat", "{0}", 1, 2, 3, 4, 5, 6 },
  { { "é中" }, "Substring", "aé中z", 1, 2 },
  { { "" }, "Substring", "ab", 2 },
  { { "\ta" }, "Trim", "  \ta  " },
  { { "" }, "Trim", "éxé", "xé" },
  { { 3 }, "Length", "é😀" },
  { { "-1" }, "IntToString", -0.5 },
  { { "" }, "IntToString", "12" },
  { { "999" }, "IntToString", 999.9, "N1" },
  { { "1,234,567" }, "IntToString", 1234567, "N0" },
  { { 195, 169, 0 }, "byte", string.ByteArrayToString(("é\0"):ToByteArray()), 1, -1 },
  { { { 195, 169 } }, "ByteArrayToTable", ("é"):ToByteArray() },
  { {}, "ByteArrayToTable", "no array" },

  { { "\1\2\0\3\0\0\0" }, "pack", "BHI", 1, 2, 3 },
  { { "ab\0\0abab\0" }, "pack", "c4c2z", "ab", "abcd", "ab" },
  { { ("\0"):rep(1000) }, "pack", ("b"):rep(1000) },
  { { -2, 65534, 4294967295 }, "unpack", "hHI", string.pack("hhi", -2, -2, -1) },
  { { "18446744073709551615", "ab", "c" }, "unpack", "lzc1", ("\255"):rep(8) .. "ab\0cd" },
  { { 1.5 }, "unpack", "f", "\0\0\192\63" },
  { {}, "pack", {} },
  { {}, "unpack", "B" },
  { {}, "unpack", "", "ab" },

  { {}, "merge" },
  { { "5" }, "merge", 5 },
  { { "a-b {x}" }, "merge", "{0}-{1}{2}{99999999999999} {{x}}", "a", "b" },
  { { "a-000" }, "merge", "{0}-{1}{99999999999999:D3}", { "a" } },
  { { "00FF ffffffff -005 -2147483648" }, "merge", "{0:X4} {1:x} {2:D3} {3:d}", 255, -1, -5, -2 ^ 31 },
  { { ("0"):rep(8000) .. "7" }, "merge", "{0:D8001}", 7 },
  { { ("x"):rep(4000) }, "merge", "{0}", ("x"):rep(4000) },
}
for _, case in ipairs(cases) do
  expect.same({ case[2], { string[case[2]](unpack(case, 3)) } }, { case[2], case[1] })
end

local failures = {
  { "bad splitn count, must less than 10", "splitn", "a", ",", 11 },
  { "bad table", "buffer_append", "a" },
  { "is no text", "buffer_concat", { "a", true } },
  { "is empty", "replace", "a", "", "b" },
  { "outside the text", "Substring", "ab", 1, 2 },
  { "bad format char : f", "pack", "f", 1 },
  { "pack buffer overflow", "pack", "c64000B" },
  { "pack buffer overflow", "pack", "c99999999999999999999" },
  { "unpack load overflow", "unpack", "i", "ab" },
  { "unpack push_string overflow", "unpack", "c4294967297", "ab" },
  { "bad null ending string", "unpack", "z", "ab" },
  { "too many fields", "unpack", ("c"):rep(100000), "" },
  { "string.merge error 2 : bad escape }", "merge", "a}b" },
  { "string.merge error 1 : bad arg format", "merge", "{0:q}" },
  { "bad arg index", "merge", "{}" },
  { "not match }", "merge", "{0" },
  { "bad digit char", "merge", "{a}" },
  { "bad digit char of size", "merge", "{0:X1y}" },
  { "too long", "merge", "{0:D99999999999}", 1 },
}
for _, case in ipairs(failures) do
  expect.error(case[1], string[case[2]], unpack(case, 3))
end

local buffer = { ("x"):rep(4000) }
string.buffer_append(buffer, true, 5, "end")
expect.same({ unpack(buffer, 2) }, { "true", 5, "end" })
expect.same(string.buffer_concat(buffer), buffer[1] .. "true5end")
