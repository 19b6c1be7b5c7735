#!/usr/bin/env python3
"""Stored forms of the protected preference store, made independently of the game's code.

Writes, for every combination of the store's three switches (rijndael, hash key, xor),
what each typed setter leaves in the device store: the stored key, the entry's type and
its exact content. The game's tests compare their own stored forms against this file.

    python3 tools/prefs_vectors.py > tests/frontend/data/prefs_vectors.json

The salts come from assets/settings.json. Needs python3-cryptography (Debian package) for
AES; everything else is the standard library.
"""
import base64
import hashlib
import json
import pathlib
import struct
import sys

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

ROOT = pathlib.Path(__file__).resolve().parent.parent
COMMAND = "python3 tools/prefs_vectors.py > tests/frontend/data/prefs_vectors.json"
MASK = 0xFFFFFFFF


def signed32(v):
    v &= MASK
    return v - (1 << 32) if v & 0x80000000 else v


def units_of(text):
    raw = text.encode("utf-16-le", "surrogatepass")
    return list(struct.unpack("<%dH" % (len(raw) // 2), raw))


def md5_hex(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


class Prefs:
    def __init__(self, salt, derivation_salt, rijndael, hash_key, xor):
        self.salt = salt
        self.derivation_salt = derivation_salt
        self.rijndael = rijndael
        self.hash_key = hash_key
        self.xor = xor
        self.entries = {}  # stored key -> ("int", value) or ("string", bytes)

    def stored_key(self, key):
        return md5_hex(key) if self.hash_key else key

    def xor_operand(self, stored_key):
        return signed32(self.salt + sum(units_of(stored_key)))

    @staticmethod
    def plus_operand(x):
        x &= MASK
        return signed32(x & ((x << 1) & MASK))

    def encrypt(self, stored_key, units):
        password = md5_hex(stored_key) + str(self.salt)
        stream = hashlib.pbkdf2_hmac("sha1", password.encode("utf-8"), self.derivation_salt, 1000, 48)
        padder = padding.PKCS7(128).padder()
        data = padder.update(struct.pack("<%dH" % len(units), *units)) + padder.finalize()
        encryptor = Cipher(algorithms.AES(stream[:32]), modes.CBC(stream[32:48])).encryptor()
        return base64.b64encode(encryptor.update(data) + encryptor.finalize())

    def scramble_units(self, units, stored_key):
        x = self.xor_operand(stored_key)
        plus = self.plus_operand(x)
        return [((plus + u) ^ x) & 0xFFFF for u in units]

    def set_int(self, key, value):
        k = self.stored_key(key)
        if self.xor:
            x = self.xor_operand(k)
            value = signed32(((value + self.plus_operand(x)) & MASK) ^ (x & MASK))
        if self.rijndael:
            self.entries[k] = ("string", self.encrypt(k, units_of(str(value))))
        else:
            self.entries[k] = ("int", value)

    def set_string(self, key, value):
        k = self.stored_key(key)
        if not self.rijndael and not self.xor:
            self.entries[k] = ("string", value.encode("utf-8"))
            return
        units = units_of(value)
        if self.xor:
            units = self.scramble_units(units, k)
        if self.rijndael:
            self.entries[k] = ("string", self.encrypt(k, units))
        else:
            self.entries[k] = ("string", wtf8(units))

    def set_long(self, key, value):
        self.set_string(key, str(value))

    def set_float(self, key, value):
        self.set_string(key, shortest(value, single=True))

    def set_bool(self, key, value):
        self.set_int(key, 1 if value else 0)

    def set_double(self, key, value):
        self.entries[key] = ("string", shortest(value, single=False).encode("ascii"))


def wtf8(units):
    """UTF-8 that also carries lone surrogates, each as a 3-byte sequence of its own."""
    text = struct.pack("<%dH" % len(units), *units).decode("utf-16-le", "surrogatepass")
    return text.encode("utf-8", "surrogatepass")


FLOAT_MAX = (2 - 2**-23) * 2.0**127


def float32(value):
    """The nearest single-precision value, as C's conversion rounds it."""
    if abs(value) > FLOAT_MAX and value == value:
        # struct refuses these; C rounds to the largest float within half a unit beyond it.
        nearest = FLOAT_MAX if abs(value) < FLOAT_MAX + 2.0**103 else float("inf")
        return nearest if value > 0 else -nearest
    return struct.unpack("<f", struct.pack("<f", value))[0]


def shortest(value, single):
    """The shortest text that reads back as the same number: printf's %f or %e form with
    the fewest significant digits that round-trip, whichever is shorter (%f on a tie);
    among equally short texts the one nearest the value."""
    if value != value:
        return "nan"
    if value in (float("inf"), float("-inf")):
        return "inf" if value > 0 else "-inf"
    same = (lambda t: float32(float(t)) == value) if single else (lambda t: float(t) == value)
    for precision in range(1, 18):
        sci = "%.*e" % (precision - 1, value)
        if same(sci):
            break
    mantissa, exponent = sci.split("e")
    x = int(exponent)
    sign = "-" if mantissa.startswith("-") else ""
    digits = mantissa.lstrip("-").replace(".", "")
    scientific = sign + digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    scientific += "e" + ("-" if x < 0 else "+") + "%02d" % abs(x)
    if x < 0:
        fixed = sign + "0." + "0" * (-x - 1) + digits
    elif x >= len(digits) - 1:
        # A whole number: of the equally short texts, the exact one is nearest.
        fixed = "%.0f" % value
    else:
        fixed = sign + digits[: x + 1] + "." + digits[x + 1 :]
    return fixed if len(fixed) <= len(scientific) else scientific


def crafted_text(prefs, key):
    """A valid text whose scrambled code units (xor on, plain key) hold a lone lead
    surrogate, a lone trail surrogate and a surrogate pair, so the unencrypted scrambled
    form needs the widened UTF-8."""
    x = prefs.xor_operand(key)
    plus = prefs.plus_operand(x)
    chars = []
    for target in (0xD83C, 0x0041, 0xDC00, 0xD800, 0xDC01, 0xDBFF):
        while True:
            unit = ((target ^ x) - plus) & 0xFFFF
            if not 0xD800 <= unit <= 0xDFFF:
                break
            target += 1
        chars.append(chr(unit))
    return "".join(chars)


def calls(crafted):
    return [
        ("SetInt", "coins", 10),
        ("SetInt", "current_level", -1),
        ("SetInt", "num_star_level_12", 2147483647),
        ("SetInt", "ключ_уровня", -2147483648),
        ("SetString", "player_name", "Rubin — 宝石 ✓ 🎯"),
        ("SetString", "achievement_first_win", '{"id":"first_win","currentStep":0}'),
        ("SetString", "facebook_friends_levels", ""),
        ("SetString", "scrambled_text", crafted),
        ("SetFloat", "volume", float32(0.1)),
        ("SetFloat", "speed", float32(-3.25e-05)),
        ("SetFloat", "largest_float", float32(3.4028234663852886e38)),
        ("SetFloat", "smallest_float", float32(1e-45)),
        ("SetFloat", "whole_float", 100000.0),
        ("SetLong", "total_score", 9007199254740993),
        ("SetLong", "lowest_long", -(1 << 63)),
        ("SetLong", "minus_one", -1),
        ("SetBool", "music_enabled", True),
        ("SetBool", "sound_enabled", False),
        ("SetDouble", "ask_rate_time", 1700000000.25),
        ("SetDouble", "half", 1.5),
        ("SetDouble", "third", 1.0 / 3.0),
        ("SetDouble", "large_double", 1.2345678901234568e20),
        ("SetDouble", "negative_zero", -0.0),
        ("SetDouble", "smallest_double", 5e-324),
        ("SetDouble", "ten_thousandth", 0.0001),
    ]


def value_json(call, value):
    if call == "SetFloat":
        return {"value": value, "bits": "%08x" % struct.unpack("<I", struct.pack("<f", value))[0]}
    if call == "SetDouble":
        return {"value": value, "bits": "%016x" % struct.unpack("<Q", struct.pack("<d", value))[0]}
    return {"value": value}


def stored_json(entry):
    kind, content = entry
    if kind == "int":
        return {"storedType": "int", "stored": content}
    try:
        return {"storedType": "string", "stored": content.decode("utf-8")}
    except UnicodeDecodeError:
        return {"storedType": "string", "storedHex": content.hex()}


def main():
    settings = json.loads((ROOT / "assets" / "settings.json").read_text(encoding="utf-8"))["store"]
    salt = settings["salt"]
    derivation_salt = bytes.fromhex(settings["derivationSalt"])
    crafted = crafted_text(Prefs(salt, derivation_salt, False, False, True), "scrambled_text")
    vectors = []
    for rijndael in (True, False):
        for hash_key in (False, True):
            for xor in (False, True):
                for call, key, value in calls(crafted):
                    prefs = Prefs(salt, derivation_salt, rijndael, hash_key, xor)
                    setter = {
                        "SetInt": prefs.set_int,
                        "SetString": prefs.set_string,
                        "SetLong": prefs.set_long,
                        "SetFloat": prefs.set_float,
                        "SetBool": prefs.set_bool,
                        "SetDouble": prefs.set_double,
                    }[call]
                    setter(key, value)
                    ((stored_key, entry),) = prefs.entries.items()
                    vector = {"rijndael": rijndael, "hashKey": hash_key, "xor": xor, "call": call, "key": key}
                    vector.update(value_json(call, value))
                    vector["storedKey"] = stored_key
                    vector.update(stored_json(entry))
                    vectors.append(vector)
    document = {
        "command": COMMAND,
        "salt": salt,
        "derivationSalt": derivation_salt.hex(),
        "vectors": vectors,
    }
    json.dump(document, sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
