#!/usr/bin/env python3
"""Reference vectors for the protected preference store (CPlayerPrefs).

This is a stand-alone Python model of the store: key mapping (hashedKey /
hashSum), the XOR and plus operands, the per-key cipher password, the cipher
component (PBKDF2-HMAC-SHA1 -> AES-256-CBC, PKCS#7, UTF-16LE clear text,
Base64) and every typed setter.  It writes each setter's stored key and stored
value under all eight combinations of the three switches (rijndael, hashKey,
xor) as a JSON fixture that the C++ store is checked against.

Regenerate the fixture from the repository root with:

    python3 tools/prefs_vectors.py > tests/kit/store/data/prefs_vectors.json

The build constants (the store salt and the 13-byte derivation salt) are read
from assets/settings.json, key "store" -> {"salt": int, "derivationSalt": hex}.

AES comes from the `cryptography` package when it is installed (Debian:
python3-cryptography); otherwise a small pure-Python AES in this file is used.
Both give the same bytes; the fixture does not depend on which one ran.
"""

import base64
import hashlib
import json
import math
import pathlib
import struct
import sys
from fractions import Fraction

SETTINGS_PATH = pathlib.Path(__file__).resolve().parent.parent / "assets" / "settings.json"
COMMAND = "python3 tools/prefs_vectors.py > tests/kit/store/data/prefs_vectors.json"

PBKDF2_ITERATIONS = 1000
AES_KEY_BYTES = 32
AES_IV_BYTES = 16
AES_BLOCK_BYTES = 16


# --------------------------------------------------------------------------
# 32-bit arithmetic
# --------------------------------------------------------------------------

def i32(n):
    """Wrap an integer to a signed 32-bit value (two's complement)."""
    n &= 0xFFFFFFFF
    return n - 0x100000000 if n & 0x80000000 else n


def i64(n):
    n &= 0xFFFFFFFFFFFFFFFF
    return n - 0x10000000000000000 if n & 0x8000000000000000 else n


# --------------------------------------------------------------------------
# UTF-16 code units
# --------------------------------------------------------------------------
# The store works on UTF-16 code units (the XOR layer scrambles units one by
# one, and may produce lone surrogates), so strings are carried around as
# lists of 16-bit units here.

def is_surrogate(u):
    return 0xD800 <= u <= 0xDFFF


def is_lead(u):
    return 0xD800 <= u <= 0xDBFF


def is_trail(u):
    return 0xDC00 <= u <= 0xDFFF


def to_units(text):
    data = text.encode("utf-16-le", "surrogatepass")
    return list(struct.unpack("<%dH" % (len(data) // 2), data))


def units_to_utf16le(units):
    return struct.pack("<%dH" % len(units), *units)


def utf16le_to_units(data):
    if len(data) % 2:
        raise ValueError("odd number of UTF-16LE bytes")
    return list(struct.unpack("<%dH" % (len(data) // 2), data))


def units_to_wtf8(units):
    """UTF-8 bytes of a code-unit sequence: a valid surrogate pair becomes the
    4-byte sequence of its code point, a lone surrogate its own 3-byte
    sequence (WTF-8)."""
    out = bytearray()
    i = 0
    while i < len(units):
        u = units[i]
        if is_lead(u) and i + 1 < len(units) and is_trail(units[i + 1]):
            cp = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)
            out += chr(cp).encode("utf-8")
            i += 2
            continue
        out += chr(u).encode("utf-8", "surrogatepass")
        i += 1
    return bytes(out)


def units_to_text(units):
    """Python text of a code-unit sequence; lone surrogates stay as they are."""
    return units_to_utf16le(units).decode("utf-16-le", "surrogatepass")


# --------------------------------------------------------------------------
# Decimal text of numbers
# --------------------------------------------------------------------------
# Floats and doubles are written as the shortest text that reads back to the
# same value, in the form std::to_chars(value) (no format argument) gives:
# fixed or scientific, whichever is shorter (fixed on a tie); scientific as
# d.ddde+XX with a signed exponent of at least two digits; among texts of the
# same shortest length the one nearest the value.  An integral value written
# in fixed form is written exactly (as printf("%.0f") would), which is the
# nearest of the equally long fixed texts.

class BinaryFormat:
    def __init__(self, name, mantissa_bits, min_exp, max_exp, max_digits):
        self.name = name
        self.p = mantissa_bits          # significand bits, hidden bit included
        self.emin = min_exp             # exponent of the smallest normal, x = m * 2**e, 1 <= m < 2
        self.emax = max_exp
        self.max_digits = max_digits    # digits that always suffice to round-trip


FLOAT32 = BinaryFormat("float", 24, -126, 127, 9)
FLOAT64 = BinaryFormat("double", 53, -1022, 1023, 17)


def round_to_format(q, fmt):
    """Round the non-negative rational q to the nearest value of `fmt`, ties to
    even; returns a Fraction, or None on overflow to infinity."""
    if q == 0:
        return Fraction(0)
    # e = floor(log2 q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    while Fraction(2) ** (e + 1) <= q:
        e += 1
    e = max(e, fmt.emin)                       # subnormals share the lowest exponent
    ulp = Fraction(2) ** (e - fmt.p + 1)
    scaled = q / ulp
    n = scaled.numerator // scaled.denominator
    rem = scaled - n
    if rem > Fraction(1, 2) or (rem == Fraction(1, 2) and n % 2 == 1):
        n += 1
    value = n * ulp
    largest = (2 - Fraction(2) ** (1 - fmt.p)) * Fraction(2) ** fmt.emax
    if value > largest:
        return None
    return value


def shortest_digits(v, fmt):
    """Shortest decimal digits d and exponent k with d * 10**k reading back to
    the positive value v (exact Fraction) in `fmt`; the nearest such text when
    several have that many digits (ties: even last digit)."""
    # E = floor(log10 v)
    E = len(str(v.numerator)) - len(str(v.denominator))
    while Fraction(10) ** E > v:
        E -= 1
    while Fraction(10) ** (E + 1) <= v:
        E += 1
    for ndigits in range(1, fmt.max_digits + 1):
        k = E - ndigits + 1
        scale = Fraction(10) ** k
        q = v / scale
        lo = q.numerator // q.denominator
        candidates = {lo, lo + 1} if lo != q else {lo}
        good = []
        for d in candidates:
            if d <= 0:
                continue
            c = d * scale
            if round_to_format(c, fmt) == v:
                good.append((abs(c - v), d % 2, d))
        if good:
            good.sort()
            d = good[0][2]
            while d % 10 == 0:
                d //= 10
                k += 1
            return str(d), k
    raise AssertionError("no round-trip text within %d digits" % fmt.max_digits)


def exact_fraction(x):
    return Fraction(x)   # exact for any finite Python float


def format_shortest(x, fmt):
    """std::to_chars(x) text of the finite or special value x (already exactly
    representable in `fmt`)."""
    if math.isnan(x):
        return "nan"
    if math.isinf(x):
        return "inf" if x > 0 else "-inf"
    sign = "-" if math.copysign(1.0, x) < 0 else ""
    if x == 0:
        return sign + "0"
    v = exact_fraction(abs(x))
    digits, k = shortest_digits(v, fmt)
    sci_exp = k + len(digits) - 1
    sci = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    sci += "e" + ("-" if sci_exp < 0 else "+") + "%02d" % abs(sci_exp)
    if k >= 0:
        # Integral: the value itself is an integer here; fixed form prints it exactly.
        assert v.denominator == 1
        fixed = str(v.numerator)
    elif len(digits) > -k:
        fixed = digits[:len(digits) + k] + "." + digits[len(digits) + k:]
    else:
        fixed = "0." + "0" * (-k - len(digits)) + digits
    text = fixed if len(fixed) <= len(sci) else sci
    return sign + text


def float32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def float_bits(x):
    return "%08x" % struct.unpack("<I", struct.pack("<f", x))[0]


def double_bits(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def float_to_string(x):
    return format_shortest(float32(x), FLOAT32)


def double_to_string(x):
    return format_shortest(x, FLOAT64)


def string_to_double(text):
    return 0.0 if text == "" else float(text)


# --------------------------------------------------------------------------
# AES (Rijndael, 128-bit block), CBC, PKCS#7
# --------------------------------------------------------------------------

class PureAES:
    """Plain AES block cipher (FIPS-197), used when `cryptography` is absent."""

    _sbox = None
    _inv_sbox = None

    @staticmethod
    def _xtime(a):
        a <<= 1
        return (a ^ 0x11B) if a & 0x100 else a

    @classmethod
    def _mul(cls, a, b):
        r = 0
        while b:
            if b & 1:
                r ^= a
            a = cls._xtime(a)
            b >>= 1
        return r

    @classmethod
    def _tables(cls):
        if cls._sbox is None:
            sbox = [0] * 256
            for a in range(256):
                inv = 0
                if a:
                    # a**254 is the multiplicative inverse in GF(2^8)
                    inv, base, e = 1, a, 254
                    while e:
                        if e & 1:
                            inv = cls._mul(inv, base)
                        base = cls._mul(base, base)
                        e >>= 1
                s = inv
                for shift in range(1, 5):
                    s ^= ((inv << shift) | (inv >> (8 - shift))) & 0xFF
                sbox[a] = s ^ 0x63
            inv_sbox = [0] * 256
            for i, s in enumerate(sbox):
                inv_sbox[s] = i
            cls._sbox, cls._inv_sbox = sbox, inv_sbox
        return cls._sbox, cls._inv_sbox

    def __init__(self, key):
        sbox, _ = self._tables()
        nk = len(key) // 4
        if nk not in (4, 6, 8) or len(key) % 4:
            raise ValueError("bad AES key length")
        self.nr = nk + 6
        words = [list(key[4 * i:4 * i + 4]) for i in range(nk)]
        rcon = 1
        for i in range(nk, 4 * (self.nr + 1)):
            t = list(words[i - 1])
            if i % nk == 0:
                t = t[1:] + t[:1]
                t = [sbox[b] for b in t]
                t[0] ^= rcon
                rcon = self._xtime(rcon)
            elif nk > 6 and i % nk == 4:
                t = [sbox[b] for b in t]
            words.append([a ^ b for a, b in zip(words[i - nk], t)])
        self.round_keys = [sum(words[4 * r:4 * r + 4], []) for r in range(self.nr + 1)]

    @staticmethod
    def _shift_rows(s, inverse=False):
        out = [0] * 16
        for c in range(4):
            for r in range(4):
                if inverse:
                    out[r + 4 * ((c + r) % 4)] = s[r + 4 * c]
                else:
                    out[r + 4 * c] = s[r + 4 * ((c + r) % 4)]
        return out

    def _mix(self, s, m):
        out = [0] * 16
        for c in range(4):
            col = s[4 * c:4 * c + 4]
            for r in range(4):
                v = 0
                for j in range(4):
                    v ^= self._mul(col[j], m[(j - r) % 4])
                out[4 * c + r] = v
        return out

    def encrypt_block(self, block):
        sbox, _ = self._tables()
        s = [a ^ b for a, b in zip(block, self.round_keys[0])]
        for r in range(1, self.nr + 1):
            s = [sbox[b] for b in s]
            s = self._shift_rows(s)
            if r != self.nr:
                s = self._mix(s, (2, 3, 1, 1))
            s = [a ^ b for a, b in zip(s, self.round_keys[r])]
        return bytes(s)

    def decrypt_block(self, block):
        _, inv_sbox = self._tables()
        s = [a ^ b for a, b in zip(block, self.round_keys[self.nr])]
        for r in range(self.nr - 1, -1, -1):
            s = self._shift_rows(s, inverse=True)
            s = [inv_sbox[b] for b in s]
            s = [a ^ b for a, b in zip(s, self.round_keys[r])]
            if r != 0:
                s = self._mix(s, (14, 11, 13, 9))
        return bytes(s)


def pkcs7_pad(data):
    n = AES_BLOCK_BYTES - len(data) % AES_BLOCK_BYTES
    return data + bytes([n]) * n


def pkcs7_unpad(data):
    if not data or len(data) % AES_BLOCK_BYTES:
        raise ValueError("cipher text is not a whole number of blocks")
    n = data[-1]
    if not 1 <= n <= AES_BLOCK_BYTES or data[-n:] != bytes([n]) * n:
        raise ValueError("bad PKCS#7 padding")
    return data[:-n]


def cbc_encrypt_pure(key, iv, padded):
    aes = PureAES(key)
    out, prev = bytearray(), iv
    for i in range(0, len(padded), AES_BLOCK_BYTES):
        block = bytes(a ^ b for a, b in zip(padded[i:i + AES_BLOCK_BYTES], prev))
        prev = aes.encrypt_block(block)
        out += prev
    return bytes(out)


def cbc_decrypt_pure(key, iv, cipher):
    aes = PureAES(key)
    out, prev = bytearray(), iv
    for i in range(0, len(cipher), AES_BLOCK_BYTES):
        block = cipher[i:i + AES_BLOCK_BYTES]
        out += bytes(a ^ b for a, b in zip(aes.decrypt_block(block), prev))
        prev = block
    return bytes(out)


try:
    from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

    def cbc_encrypt(key, iv, padded):
        enc = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
        return enc.update(padded) + enc.finalize()

    def cbc_decrypt(key, iv, cipher):
        dec = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
        return dec.update(cipher) + dec.finalize()

    AES_BACKEND = "cryptography"
except ImportError:  # pragma: no cover - depends on the machine
    cbc_encrypt, cbc_decrypt = cbc_encrypt_pure, cbc_decrypt_pure
    AES_BACKEND = "pure-python"


# --------------------------------------------------------------------------
# The cipher component
# --------------------------------------------------------------------------

def hash_sum(text):
    """hashSum: MD5 of the UTF-8 bytes, 32 lower-case hex digits."""
    return hashlib.md5(text.encode("utf-8")).hexdigest().rjust(32, "0")


class CipherComponent:
    def __init__(self, derivation_salt):
        assert len(derivation_salt) == 13
        self.derivation_salt = derivation_salt
        self.rijndael_dict = {}     # password -> (key, iv)

    def derive(self, password):
        """PBKDF2 (HMAC-SHA1, 1000 rounds) stream: 32 key bytes, then 16 IV bytes."""
        stream = hashlib.pbkdf2_hmac("sha1", password.encode("utf-8"), self.derivation_salt,
                                     PBKDF2_ITERATIONS, AES_KEY_BYTES + AES_IV_BYTES)
        return stream

    def get_rijndael_for_key(self, password):
        if password not in self.rijndael_dict:
            stream = self.derive(password)
            self.rijndael_dict[password] = (stream[:AES_KEY_BYTES],
                                            stream[AES_KEY_BYTES:AES_KEY_BYTES + AES_IV_BYTES])
        return self.rijndael_dict[password]

    def encrypt_units(self, units, password):
        key, iv = self.get_rijndael_for_key(password)
        cipher = cbc_encrypt(key, iv, pkcs7_pad(units_to_utf16le(units)))
        return base64.b64encode(cipher).decode("ascii")

    def decrypt_units(self, cipher_text, password):
        key, iv = self.get_rijndael_for_key(password)
        cipher = base64.b64decode(cipher_text.encode("ascii"), validate=True)
        return utf16le_to_units(pkcs7_unpad(cbc_decrypt(key, iv, cipher)))


# --------------------------------------------------------------------------
# The store
# --------------------------------------------------------------------------

class PlayerPrefs:
    """CPlayerPrefs over an in-memory platform store.

    Platform entries are ("string", [code units]) or ("int", int)."""

    def __init__(self, salt, derivation_salt, rijndael=True, hash_key=False, xor=False):
        self.salt = i32(salt)
        self.use_rijndael = rijndael
        self.use_hash_key = hash_key
        self.use_xor = xor
        self.key_hashs = {}
        self.xor_operands = {}
        self.cipher = CipherComponent(derivation_salt)
        self.platform = {}

    # ---- key mapping and operands ----

    def hashed_key(self, key):
        if not self.use_hash_key:
            return key
        if key not in self.key_hashs:
            self.key_hashs[key] = hash_sum(key)
        return self.key_hashs[key]

    def compute_xor_operand(self, key, crypted_key):
        if key not in self.xor_operands:
            self.xor_operands[key] = i32(self.salt + sum(to_units(crypted_key)))
        return self.xor_operands[key]

    @staticmethod
    def compute_plus_operand(x):
        return i32(x & (x << 1))

    def password_text(self, stored_key):
        return stored_key + str(self.salt)

    def get_encryption_password(self, stored_key):
        return hash_sum(self.password_text(stored_key))

    def encrypt(self, c_key, units):
        return self.cipher.encrypt_units(units, self.get_encryption_password(c_key))

    def decrypt(self, c_key):
        kind, value = self.platform.get(c_key, ("string", []))
        if kind != "string":
            raise ValueError("entry is not a string")
        return self.cipher.decrypt_units(units_to_text(value), self.get_encryption_password(c_key))

    # ---- platform store ----

    def has_key(self, key):
        return self.hashed_key(key) in self.platform

    def _set_platform_string(self, k, units):
        self.platform[k] = ("string", list(units))

    def _platform_string(self, k, default_units):
        kind, value = self.platform.get(k, ("string", default_units))
        if kind != "string":
            raise ValueError("entry is not a string")
        return value

    # ---- int ----

    def set_int(self, key, val):
        val = i32(val)
        k = self.hashed_key(key)
        if self.use_xor:
            x = self.compute_xor_operand(key, k)
            val = i32((val + self.compute_plus_operand(x)) ^ x)
        if self.use_rijndael:
            self._set_platform_string(k, to_units(self.encrypt(k, to_units(str(val)))))
        else:
            self.platform[k] = ("int", val)

    def get_int(self, key, default=0):
        k = self.hashed_key(key)
        if k not in self.platform:
            return default
        if self.use_rijndael:
            v = i32(int(units_to_text(self.decrypt(k)), 10))
        else:
            kind, v = self.platform[k]
            if kind != "int":
                raise ValueError("entry is not an integer")
        if self.use_xor:
            x = self.compute_xor_operand(key, k)
            v = i32((v ^ x) - self.compute_plus_operand(x))
        return v

    # ---- string ----

    def scramble(self, key, k, units):
        x = self.compute_xor_operand(key, k)
        plus = self.compute_plus_operand(x)
        return [((plus + c) ^ x) & 0xFFFF for c in units]

    def unscramble(self, key, k, units):
        x = self.compute_xor_operand(key, k)
        plus = self.compute_plus_operand(x)
        return [((c ^ x) - plus) & 0xFFFF for c in units]

    def set_string(self, key, val):
        units = to_units(val) if isinstance(val, str) else list(val)
        k = self.hashed_key(key)
        if self.use_xor:
            units = self.scramble(key, k, units)
        if self.use_rijndael:
            self._set_platform_string(k, to_units(self.encrypt(k, units)))
        else:
            self._set_platform_string(k, units)

    def get_string_units(self, key, default=""):
        k = self.hashed_key(key)
        if k not in self.platform:
            return to_units(default)
        units = self.decrypt(k) if self.use_rijndael else self._platform_string(k, [])
        if self.use_xor:
            units = self.unscramble(key, k, units)
        return units

    def get_string(self, key, default=""):
        return units_to_text(self.get_string_units(key, default))

    # ---- long, float, bool ----

    def set_long(self, key, val):
        self.set_string(key, str(i64(val)))

    def get_long(self, key, default=0):
        return i64(int(self.get_string(key, str(default)), 10))

    def set_float(self, key, val):
        self.set_string(key, float_to_string(val))

    def get_float(self, key, default=0.0):
        return float32(float(self.get_string(key, float_to_string(default))))

    def set_bool(self, key, value):
        self.set_int(key, 1 if value else 0)

    def get_bool(self, key, default):
        if self.has_key(key):
            return self.get_int(key) == 1
        return default

    # ---- double: no protection, plain key ----

    def set_double(self, key, value):
        self._set_platform_string(key, to_units(double_to_string(value)))

    def get_double(self, key, default=0.0):
        units = self._platform_string(key, to_units(double_to_string(default)))
        return string_to_double(units_to_text(units))


# --------------------------------------------------------------------------
# Fixture
# --------------------------------------------------------------------------

def load_settings(path=SETTINGS_PATH):
    with open(path, encoding="utf-8") as f:
        store = json.load(f)["store"]
    salt = int(store["salt"])
    derivation_salt = bytes.fromhex(store["derivationSalt"])
    if len(derivation_salt) != 13:
        raise SystemExit("derivationSalt must be 13 bytes")
    return salt, derivation_salt


SCRAMBLED_KEY = "scrambled_text"
# Wanted scrambled units: a lone lead surrogate then a plain unit, a lone trail
# surrogate, a valid surrogate pair, and a lone lead surrogate at the very end.
SCRAMBLED_TARGETS = (0xD83C, 0x0041, 0xDC00, 0xD800, 0xDC01, 0xDBFF)


def crafted_units(salt, derivation_salt):
    """A surrogate-free string whose XOR-scrambled units (key "scrambled_text",
    plain key) hit SCRAMBLED_TARGETS; a target is stepped up by one while the
    unit that produces it would itself be a surrogate."""
    prefs = PlayerPrefs(salt, derivation_salt, rijndael=False, hash_key=False, xor=True)
    x = prefs.compute_xor_operand(SCRAMBLED_KEY, SCRAMBLED_KEY)
    plus = prefs.compute_plus_operand(x)
    units, scrambled = [], []
    for target in SCRAMBLED_TARGETS:
        while True:
            u = ((target ^ x) - plus) & 0xFFFF
            if not is_surrogate(u):
                break
            target += 1
        assert ((plus + u) ^ x) & 0xFFFF == target
        units.append(u)
        scrambled.append(target)
    # The scrambled text must still have the intended shape.
    s = scrambled
    assert is_lead(s[0]) and not is_surrogate(s[1]), s
    assert is_trail(s[2]) and is_lead(s[3]) and is_trail(s[4]) and is_lead(s[5]), s
    return units, scrambled


def call_list(crafted):
    return [
        ("SetInt", "coins", 10),
        ("SetInt", "current_level", -1),
        ("SetInt", "num_star_level_12", 2147483647),
        ("SetInt", "ключ_уровня", -2147483648),
        ("SetString", "player_name", "Rubin — 宝石 ✓ 🎯"),
        ("SetString", "achievement_first_win", '{"id":"first_win","currentStep":0}'),
        ("SetString", "facebook_friends_levels", ""),
        ("SetString", SCRAMBLED_KEY, crafted),
        ("SetFloat", "volume", float32(0.1)),
        ("SetFloat", "speed", float32(-3.25e-05)),
        ("SetFloat", "largest_float", float32(3.4028234663852886e38)),
        ("SetFloat", "smallest_float", float32(1e-45)),
        ("SetFloat", "whole_float", float32(100000.0)),
        ("SetLong", "total_score", 9007199254740993),
        ("SetLong", "lowest_long", -(2 ** 63)),
        ("SetLong", "minus_one", -1),
        ("SetBool", "music_enabled", True),
        ("SetBool", "sound_enabled", False),
        ("SetDouble", "ask_rate_time", 1700000000.25),
        ("SetDouble", "half", 1.5),
        ("SetDouble", "third", 1 / 3),
        ("SetDouble", "large_double", 1.2345678901234568e20),
        ("SetDouble", "negative_zero", -0.0),
        ("SetDouble", "smallest_double", 5e-324),
        ("SetDouble", "ten_thousandth", 0.0001),
    ]


SETTERS = {
    "SetInt": PlayerPrefs.set_int,
    "SetString": PlayerPrefs.set_string,
    "SetFloat": PlayerPrefs.set_float,
    "SetLong": PlayerPrefs.set_long,
    "SetBool": PlayerPrefs.set_bool,
    "SetDouble": PlayerPrefs.set_double,
}


def check_read_back(prefs, call, key, value):
    """The store must give the written value back through the matching getter."""
    if call == "SetInt":
        assert prefs.get_int(key, 12345) == value
    elif call == "SetBool":
        assert prefs.get_bool(key, not value) is value
    elif call == "SetString":
        assert prefs.get_string(key, "<absent>") == value
    elif call == "SetLong":
        assert prefs.get_long(key, 12345) == value
    elif call == "SetFloat":
        assert float_bits(prefs.get_float(key, 2.5)) == float_bits(value)
    elif call == "SetDouble":
        assert double_bits(prefs.get_double(key, 2.5)) == double_bits(value)


def make_vector(salt, derivation_salt, rijndael, hash_key, xor, call, key, value):
    prefs = PlayerPrefs(salt, derivation_salt, rijndael=rijndael, hash_key=hash_key, xor=xor)
    SETTERS[call](prefs, key, value)
    assert len(prefs.platform) == 1
    (stored_key, (kind, stored)), = prefs.platform.items()
    check_read_back(prefs, call, key, value)

    vec = {"rijndael": rijndael, "hashKey": hash_key, "xor": xor,
           "call": call, "key": key, "value": value}
    if call == "SetFloat":
        vec["bits"] = float_bits(value)
    elif call == "SetDouble":
        vec["bits"] = double_bits(value)
    vec["storedKey"] = stored_key
    vec["storedType"] = kind
    if kind == "int":
        vec["stored"] = stored
    else:
        raw = units_to_wtf8(stored)
        try:
            vec["stored"] = raw.decode("utf-8")
        except UnicodeDecodeError:
            vec["storedHex"] = raw.hex()
    return vec


def worked_example(salt, derivation_salt):
    """Every intermediate of SetInt("coins", 10), encryption on, the other layers off."""
    prefs = PlayerPrefs(salt, derivation_salt, rijndael=True, hash_key=False, xor=False)
    key, value = "coins", 10
    k = prefs.hashed_key(key)
    password_text = prefs.password_text(k)
    password = hash_sum(password_text)
    stream = prefs.cipher.derive(password)
    aes_key, iv = stream[:32], stream[32:48]
    clear = units_to_utf16le(to_units(str(value)))
    padded = pkcs7_pad(clear)
    cipher = cbc_encrypt(aes_key, iv, padded)
    stored = base64.b64encode(cipher).decode("ascii")

    prefs.set_int(key, value)
    assert units_to_text(prefs.platform[k][1]) == stored
    assert cbc_encrypt_pure(aes_key, iv, padded) == cipher

    plain = PlayerPrefs(salt, derivation_salt, rijndael=True, hash_key=False, xor=True)
    x = plain.compute_xor_operand(key, key)
    plus = plain.compute_plus_operand(x)
    return {
        "call": "SetInt", "key": key, "value": value,
        "rijndael": True, "hashKey": False, "xor": False,
        "storedKey": k,
        "passwordText": password_text,
        "password": password,
        "pbkdf2Bytes": stream.hex(),
        "aesKey": aes_key.hex(),
        "iv": iv.hex(),
        "clearText": str(value),
        "clearTextUtf16le": clear.hex(),
        "paddedBlock": padded.hex(),
        "cipherBytes": cipher.hex(),
        "stored": stored,
        "hashSumOfKey": hash_sum(key),
        "xorOperand": x,
        "xorOperandHex": "%08x" % (x & 0xFFFFFFFF),
        "plusOperand": plus,
        "plusOperandHex": "%08x" % (plus & 0xFFFFFFFF),
    }


def build_fixture(salt, derivation_salt):
    units, _ = crafted_units(salt, derivation_salt)
    crafted = units_to_text(units)
    calls = call_list(crafted)
    vectors = []
    for rijndael in (True, False):
        for hash_key in (False, True):
            for xor in (False, True):
                for call, key, value in calls:
                    vectors.append(make_vector(salt, derivation_salt, rijndael, hash_key, xor,
                                               call, key, value))
    return {
        "command": COMMAND,
        "salt": salt,
        "derivationSalt": derivation_salt.hex(),
        "worked": worked_example(salt, derivation_salt),
        "vectors": vectors,
    }


def main():
    salt, derivation_salt = load_settings()
    fixture = build_fixture(salt, derivation_salt)
    text = json.dumps(fixture, indent=1, ensure_ascii=False)
    assert json.loads(text) == fixture
    sys.stdout.write(text + "\n")


if __name__ == "__main__":
    main()
