#!/usr/bin/env python3
"""Checks that the game's includes point down its layers, and that each library links
what it includes.

Every folder of the game has a rank (docs/architecture.md lists them); a source file may
include headers of its own folder and of folders of a lower rank, never of one of the same
rank or above. Each folder is one library (its CMakeLists.txt's chainburst_library line),
which names every library whose headers it includes, so nothing builds only because
something else happened to link it. Tests and benchmarks sit above everything and are not
checked.

    python3 tools/check_layers.py [REPO]

Prints each include that points up or sideways and exits 1 when there is one; exits 0
and prints one line when every include points down.
"""
import pathlib
import re
import sys

# Lowest first. Folders that share a rank know nothing of each other.
LAYERS = [
    ["engine/core", "engine/crypto", "engine/storage", "engine/net"],
    ["engine/input", "engine/physics", "engine/audio"],
    ["engine/render"],
    ["engine/ui", "engine/anim"],
    ["engine/raster"],
    ["kit/outlets"],
    ["kit/store"],
    ["kit/sound"],
    ["kit/achievements", "kit/scenes"],
    ["kit/fitting", "kit/widgets"],
    ["kit/dialogs"],
    ["chain"],
    ["looks/art", "looks/sound"],
    ["looks/menus"],
    ["shooter"],
    ["bosses"],
    ["play"],
    ["screens/menus"],
    ["screens/home", "screens/map"],
    ["services"],
    ["app/bot", "app/gallery"],
    ["app"],
    ["app/main"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LIBRARY = re.compile(r"chainburst_library\(\s*(\S+)\s+(\S+)([^)]*)\)")
SOURCE_SUFFIXES = {".h", ".cpp"}


def folder_of(relative):
    """The layer folder a repository path belongs to: the longest listed prefix."""
    parts = pathlib.PurePosixPath(relative).parts
    for length in (2, 1):  # kit/store/X.h is kit/store's; play/level/X.h is play's
        candidate = "/".join(parts[:length])
        if len(parts) > length and candidate in RANK:
            return candidate
    return None


def libraries(repo):
    """Folder -> (library name, the libraries it links), from the CMake files."""
    found = {}
    tops = sorted({folder.split("/")[0] for folder in RANK})
    files = [repo / "CMakeLists.txt"] + [f for top in tops if (repo / top).is_dir() for f in (repo / top).rglob("CMakeLists.txt")]
    for cmake in (f for f in files if f.is_file()):
        for name, folder, links in LIBRARY.findall(cmake.read_text(encoding="utf-8", errors="replace")):
            # "play/*": one library of the sources in the folder's subfolders.
            folder = folder.strip('"').removesuffix("/*")
            if folder in RANK:
                found[folder] = (name, set(links.split()))
    return found


def faults(repo):
    found = []
    libs = libraries(repo)
    unlinked = {}
    tops = sorted({folder.split("/")[0] for folder in RANK})
    paths = sorted(p for top in tops if (repo / top).is_dir() for p in (repo / top).rglob("*"))
    for path in paths:
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(repo).as_posix()
        own = folder_of(relative)
        if own is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = folder_of(match.group(1))
            if target is None or target == own:
                continue
            if RANK[target] >= RANK[own]:
                found.append(f"{relative}:{number}: {own} includes {match.group(1)}, which is not below it")
            elif own in libs and target in libs and libs[target][0] not in libs[own][1]:
                unlinked.setdefault((own, libs[target][0]), relative)
    for (own, library), where in sorted(unlinked.items()):
        found.append(f"{where}: {own} includes headers of {library} but its library does not link it")
    return found


def main():
    repo = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = faults(repo)
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} fault(s): includes that point up or sideways, or libraries that do not link what "
              "they include; see the layers in docs/architecture.md")
        return 1
    print("every include points down the layers, and every library links what it includes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
