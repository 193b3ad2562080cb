#!/usr/bin/python3
"""Encrypts a picture as GameImage reads it: AES-128-CBC under the settings' pass phrase and IV.

Usage: encrypt_picture.py settings.json picture.png picture.bytes
"""
import json
import subprocess
import sys
from pathlib import Path

KEY_BYTES = 16


def main(settings, picture, encrypted):
    images = json.loads(settings.read_text(encoding="utf-8"))["images"]
    key = images["passPhrase"].encode()[:KEY_BYTES].ljust(KEY_BYTES, b"\0")
    encrypted.parent.mkdir(parents=True, exist_ok=True)
    cipher = ["openssl", "enc", "-aes-128-cbc", "-K", key.hex(), "-iv", images["iv"]]
    if subprocess.run([*cipher, "-in", picture, "-out", encrypted]).returncode != 0:
        sys.exit(f"{picture} could not be encrypted")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
