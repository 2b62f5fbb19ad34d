#!/usr/bin/env python3
"""Gives a Windows executable the form a signature's removal gives back.

   pe_checksum.py <program.exe>

Pads the file with zero bytes to a multiple of 8 and writes the PE header's
checksum (the sum Windows' CheckSumMappedFile computes), in place. Signing
pads a file so and sets its checksum, and `osslsigncode remove-signature`
keeps both; a release made so is byte for byte what a signed copy of it
gives back once its signature is removed.
"""
import array
import struct
import sys


def pe_checksum(data, field):
    # The little-endian 16-bit words of the file, the checksum field taken
    # as 0, summed with the carries folded back in, plus the file's length.
    # (The file is padded to an even length, so every byte is in a word.)
    words = array.array("H")
    words.frombytes(bytes(data[:field]) + b"\0\0\0\0" + bytes(data[field + 4:]))
    if sys.byteorder != "little":
        words.byteswap()
    total = sum(words)
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return (total + len(data)) & 0xFFFFFFFF


def main(argv):
    if len(argv) != 2 or argv[1] in ("-h", "--help"):
        print("usage: pe_checksum.py <program.exe>", file=sys.stderr if len(argv) != 2 else sys.stdout)
        return 0 if len(argv) == 2 else 2
    path = argv[1]
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if len(data) < 0x40 or data[:2] != b"MZ":
        print(f"pe_checksum.py: {path} is no Windows program", file=sys.stderr)
        return 1
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if header + 0x5C > len(data) or data[header:header + 4] != b"PE\0\0":
        print(f"pe_checksum.py: {path} has no PE header", file=sys.stderr)
        return 1
    # The checksum follows the signature (4), the file header (20) and the
    # optional header's first 64 bytes, in PE32 and PE32+ alike.
    field = header + 4 + 20 + 64
    data.extend(b"\0" * (-len(data) % 8))
    struct.pack_into("<I", data, field, 0)
    struct.pack_into("<I", data, field, pe_checksum(data, field))
    with open(path, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
