#!/usr/bin/env python3
"""Writes the GResource description of every file under the client's build folder.

    gresource_xml.py <dist folder> <resource prefix> <output .gresource.xml>

Each file is listed by its path relative to the folder, compressed: the table of embedded files is always this
folder's content, never written by hand.
"""
import os
import sys
from xml.sax.saxutils import escape


def listed_files(dist):
    for folder, subfolders, files in os.walk(dist):
        subfolders.sort()
        for name in sorted(files):
            yield os.path.relpath(os.path.join(folder, name), dist).replace(os.sep, "/")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    dist, prefix, output = sys.argv[1:]
    if not os.path.isfile(os.path.join(dist, "index.html")):
        sys.exit(f"gresource_xml: {dist} has no index.html; build the client first")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<gresources>", f'  <gresource prefix="{escape(prefix)}">']
    lines += [f'    <file compressed="true">{escape(path)}</file>' for path in listed_files(dist)]
    lines += ["  </gresource>", "</gresources>", ""]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
