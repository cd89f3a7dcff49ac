"""Packs a folder into the media archive data.dat: a ZIP file with its members sorted by name,
one fixed date, and fixed attributes, so the same files give the same bytes."""

import os
import zipfile

FIXED_DATE = (1980, 1, 1, 0, 0, 0)
# Images are compressed already; storing them spares the viewer an inflate at start-up.
STORED_SUFFIXES = (".jpg", ".png")


def archive_members(folder):
    members = []
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            members.append(os.path.relpath(path, folder).replace(os.sep, "/"))
    return sorted(members)


def write_archive(folder, archive_path):
    with zipfile.ZipFile(archive_path, "w") as archive:
        for member in archive_members(folder):
            info = zipfile.ZipInfo(member, date_time=FIXED_DATE)
            info.external_attr = 0o644 << 16
            info.create_system = 3
            stored = member.lower().endswith(STORED_SUFFIXES)
            info.compress_type = zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, member), "rb") as f:
                archive.writestr(info, f.read(), compresslevel=None if stored else 9)
    return archive_path
