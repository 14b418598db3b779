#!/usr/bin/env python3
"""Fails when files of one folder include each other, directly or round a longer loop.

A header and its source are one unit (Name.h and Name.cpp), so the unit that includes a header
of its own folder depends on that header's unit. Folders are taken one by one: an include of
another folder (ui/ included) is the layering's business, which the build's include roots check.

Usage: include-cycles.py [ROOT]   (ROOT defaults to the source tree holding this script)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SKIPPED = {os.path.join("tests", "data")}  # fixtures, not the program's code


def source_folders(root):
    """Yields each folder of the tree with its .h and .cpp files, build trees left out."""
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        dirs[:] = sorted(
            d for d in dirs
            if not d.startswith(".") and os.path.normpath(os.path.join(relative, d)) not in SKIPPED
            and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        sources = sorted(f for f in files if f.endswith((".h", ".cpp")))
        if sources:
            yield folder, sources


def unit_graph(root, folder, sources):
    """The units of one folder and, for each, the units of the same folder it includes."""
    units = {os.path.splitext(f)[0] for f in sources}
    graph = {unit: set() for unit in units}
    for name in sources:
        unit = os.path.splitext(name)[0]
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
            text = source.read()
        for included in INCLUDE.findall(text):
            # "<folder>/<file>.h" from the tree's root, or a file beside the includer.
            for base in (root, folder):
                path = os.path.normpath(os.path.join(base, included))
                if os.path.isfile(path):
                    break
            else:
                continue
            target = os.path.splitext(os.path.basename(path))[0]
            if os.path.dirname(path) == os.path.normpath(folder) and target != unit:
                graph[unit].add(target)
    return graph


def loops(graph):
    """The strongly connected groups of more than one unit (Tarjan), each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(graph[unit]):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    failed = False
    for folder, sources in source_folders(root):
        for group in loops(unit_graph(root, folder, sources)):
            failed = True
            print("%s: %s include each other" %
                  (os.path.relpath(folder, root) or ".", ", ".join(group)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
