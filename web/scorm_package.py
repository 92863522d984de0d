#!/usr/bin/env python3
"""Packs the single file for a learning platform (Moodle, ILIAS, itslearning):
    scorm_package.py --single gravitationswellen.html --version 1.0 --out PACKAGE.zip
        [--presets 'view=chart&fit=on']
a SCORM 1.2 package of one SCO, the single file, described by imsmanifest.xml.
With --presets the platform opens the page with those presets, as after the
"?" of the page's address: they go into the item's parameters, which the
platform appends to the launch address. The zip's entries carry a fixed date,
so one build's package is byte for byte the next one's."""
import argparse
import os
import sys
import zipfile
from urllib.parse import quote, unquote
from xml.sax.saxutils import quoteattr

TITLE = "Indirekter Nachweis von Gravitationswellen"
# The manifest names its namespaces but no schema files (no xsi:schemaLocation):
# the schema files are IMS's and ADL's, not ours to put into the package, and
# a location naming files the package lacks points a validating tool at
# nothing. Platforms read the manifest by its namespaces; Moodle and ILIAS
# import it without the files.
MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="gravitationswellen" version={version}
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="gravitationswellen-kurs">
    <organization identifier="gravitationswellen-kurs">
      <title>{title}</title>
      <item identifier="gravitationswellen-uebung" identifierref="gravitationswellen-seite"{parameters}>
        <title>{title}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="gravitationswellen-seite" type="webcontent" adlcp:scormtype="sco"
              href={href}>
      <file href={href}/>
    </resource>
  </resources>
</manifest>
"""
# Any date will do; the zip format starts in 1980.
FIXED_DATE = (2021, 1, 1, 0, 0, 0)

# The presets the page takes: the desktop's option names, as model/presets.cpp
# reads them (the teacher's page offers each of them). Their values the page checks itself, and says in its status
# line what it cannot use.
PRESET_NAMES = ("lang", "view", "value", "profile", "fit", "answer")


def launch_parameters(presets):
    """The item's parameters for `presets`, written as after the "?" of the
    page's address ("view=chart&value=2,423E-12", a leading "?" allowed):
    "?" and each name and value encoded for an address, or "" for none.
    Raises ValueError, saying what is wrong, for a name the page does not
    take, one given twice, or one without a value."""
    pairs, seen = [], set()
    for part in presets.lstrip("?").split("&"):
        if not part:
            continue
        name, equals, value = part.partition("=")
        # Decoded as the page decodes its address (%XX a byte, '+' itself).
        name, value = unquote(name), unquote(value)
        if name not in PRESET_NAMES:
            raise ValueError("the page takes no preset %r (it takes %s)"
                             % (name, ", ".join(PRESET_NAMES)))
        if name in seen:
            raise ValueError("the preset %r is given twice" % name)
        if not equals or not value:
            raise ValueError("the preset %r has no value" % name)
        seen.add(name)
        pairs.append(quote(name, safe="") + "=" + quote(value, safe=""))
    return "?" + "&".join(pairs) if pairs else ""


def manifest_text(version, name, parameters):
    """The manifest of a package whose one SCO is the page `name`, opened
    with the item's `parameters` (as launch_parameters writes them; "" for
    none)."""
    return MANIFEST.format(
        version=quoteattr(version), title=TITLE, href=quoteattr(name),
        parameters=" parameters=" + quoteattr(parameters) if parameters else "")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--single", required=True, help="the page with everything inside it")
    ap.add_argument("--version", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--presets", default="",
                    help="the page's presets, as in its address: 'view=chart&fit=on&lang=en'")
    args = ap.parse_args()
    try:
        parameters = launch_parameters(args.presets)
    except ValueError as error:
        ap.error("--presets: %s" % error)

    name = os.path.basename(args.single)
    manifest = manifest_text(args.version, name, parameters)
    with open(args.single, "rb") as f:
        page = f.read()
    partial = args.out + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as package:
        for entry, data in (("imsmanifest.xml", manifest.encode("utf-8")), (name, page)):
            info = zipfile.ZipInfo(entry, FIXED_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            package.writestr(info, data)
    os.replace(partial, args.out)


if __name__ == "__main__":
    sys.exit(main())
