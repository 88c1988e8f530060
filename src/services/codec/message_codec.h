// The pieces of a byte-oriented message protocol: its header's layout, and a scrambler with a rolling key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/zq/nibble_cipher.h"

namespace zambro {

struct MsgPacket {
  uint16_t id = 0;
  int32_t seq = 0;
  uint16_t errorNumber = 0;
  std::string data;
};

// An empty range, or one outside its array, throws and changes nothing.
class msger {
 public:
  // Each field of the header runs up to the next.
  static constexpr int32_t _pos_len = 0;
  static constexpr int32_t _pos_mask = 4;
  static constexpr int32_t _pos_type = 5;
  static constexpr int32_t _pos_clidx = 6;
  static constexpr int32_t _pos_cmd = 10;
  static constexpr int32_t _pos_param = 12;
  static constexpr int32_t _pos_seq0 = 16;
  static constexpr int32_t _pos_t = 20;
  static constexpr int32_t _pos_seq = 24;
  static constexpr int32_t _pos_crc = 28;
  static constexpr int32_t _pos_data = 32;
  static constexpr int32_t _hdrlen = 32;
  // How much of the header is scrambled.
  static constexpr int32_t _hdr_en_len = 12;

  static constexpr uint8_t mask_t_encrypt = 1;
  static constexpr uint8_t mask_t_compress = 2;
  static constexpr uint8_t mask_t_intersvr = 4;
  static constexpr uint8_t mask_t_no_encrypt = 16;

  // Little-endian.
  static void WriteInt(int32_t offset, uint32_t value, std::string& bytes);
  static void WriteShort(int32_t offset, uint16_t value, std::string& bytes);
  static void WriteByte(int32_t offset, uint8_t value, std::string& bytes);
  static void WriteBytes(std::string_view source, int32_t offset, std::string& target);
  // Unix time.
  static uint32_t GetTime();

  static Nibbles bit8_to_bit4array_with_idx(std::string_view buf, int32_t idx, int32_t len);
  static Nibbles bit8_to_bit4array(std::string_view buf) { return zq_csm::bit8_to_bit4array(buf); }
  static void bit4_to_bit8array_nonew(const Nibbles& buf, std::string& rst, int32_t idx);
  static std::string bit4_to_bit8array(const Nibbles& buf) { return zq_csm::bit4_to_bit8array(buf); }
  static void _4bit_encode(Nibbles& src, const Nibbles& key);
  static void _4bit_decode(Nibbles& src, const Nibbles& key);

  // With `change_key`, both ends get the same new key, written from the start of `key`.
  static void encode2_with_idx(std::string& dat, int32_t idx, int32_t len, std::string& key, int32_t kidx,
                               int32_t klen, bool change_key);
  static void decode2_with_idx(std::string& dat, int32_t idx, int32_t len, std::string& key, int32_t kidx,
                               int32_t klen, bool change_key);
  static void encode2(std::string& dat, std::string& key, bool change_key);
  static void decode2(std::string& dat, std::string& key, bool change_key);

  // These take their key from the decoding table: all of it, or eight bytes from the client's index on.
  static std::string BuiltInKey();
  static void encode2_easy(std::string& dat, int32_t idx, int32_t len);
  static void decode2_easy(std::string& dat, int32_t idx, int32_t len);
  static void encode2_with_clidx(std::string& dat, int32_t idx, int32_t len, int32_t clidx);

  // Logs a text on its way there and back, by the built-in key.
  static void Test(std::string dat, std::string_view key);
};

}  // namespace zambro
