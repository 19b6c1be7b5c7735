/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, one piece of whole groups
 * at a time. Decoding first checks the entire text, then decodes it, then trims the bytes that
 * came from padding.
 */
#include "engine/crypto/Base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace engine {

namespace {

// Whole groups per EVP call, so int lengths never overflow.
constexpr std::size_t GROUPS_PER_CALL = 1 << 16;

// Gives the 6-bit value, or -1 for other characters. '=' is among those, so IsCanonical refuses
// "A===", whose body is "A=".
int AlphabetValue(char c) {
  if (c >= 'A' && c <= 'Z') {
    return c - 'A';
  }
  if (c >= 'a' && c <= 'z') {
    return c - 'a' + 26;
  }
  if (c >= '0' && c <= '9') {
    return c - '0' + 52;
  }
  if (c == '+') {
    return 62;
  }
  if (c == '/') {
    return 63;
  }
  return -1;
}

// EVP_DecodeBlock skips whitespace and does not check padding, so the text is checked first.
bool IsCanonical(std::string_view text) {
  if (text.size() % 4 != 0) {
    return false;
  }
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::string_view body = text.substr(0, text.size() - padding);
  if (!std::all_of(body.begin(), body.end(), [](char c) { return AlphabetValue(c) >= 0; })) {
    return false;
  }
  // Past this return the text has at least 4 characters, so body holds 2 or more and back() is
  // valid.
  if (padding == 0) {
    return true;
  }
  // Before "==" the last character has 4 unused low bits, before "=" it has 2.
  const int last = AlphabetValue(body.back());
  // "QQ==" passes, as Q is 16 and its low 4 bits are zero; "QR==" fails, as R is 17.
  const int unusedMask = padding == 2 ? 0x0f : 0x03;
  return (last & unusedMask) == 0;
}

}  // namespace

std::string Base64Encode(ByteView data) {
  std::string text;
  text.reserve((data.size() + 2) / 3 * 4);
  // A multiple of 3, so only the last piece can end in '=' and the pieces join into one valid
  // text.
  constexpr std::size_t CHUNK = GROUPS_PER_CALL * 3;
  for (std::size_t offset = 0; offset < data.size(); offset += CHUNK) {
    const std::size_t piece = std::min(CHUNK, data.size() - offset);
    // The extra character takes the NUL that EVP_EncodeBlock writes after the text; the returned
    // length leaves it out.
    std::string block((piece + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(block.data()), data.data() + offset,
                                       static_cast<int>(piece));
    text.append(block.data(), static_cast<std::size_t>(length));
  }
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (!IsCanonical(text)) {
    return std::nullopt;
  }
  Bytes data;
  data.reserve(text.size() / 4 * 3);
  constexpr std::size_t CHUNK = GROUPS_PER_CALL * 4;
  for (std::size_t offset = 0; offset < text.size(); offset += CHUNK) {
    const std::size_t piece = std::min(CHUNK, text.size() - offset);
    const std::size_t start = data.size();
    data.resize(start + piece / 4 * 3);
    const int length = EVP_DecodeBlock(data.data() + start, reinterpret_cast<const unsigned char*>(text.data() + offset),
                                       static_cast<int>(piece));
    if (length < 0 || static_cast<std::size_t>(length) != piece / 4 * 3) {
      return std::nullopt;
    }
  }
  // EVP_DecodeBlock counts the padding characters as zero bytes.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // "QQ==" decodes to 3 bytes and is cut to 1.
  data.resize(data.size() - padding);
  return data;
}

}  // namespace engine
