#!/usr/bin/env python3
"""Packs the single file for a learning platform (Moodle, ILIAS, itslearning):
    scorm_package.py --single gravitationswellen.html --version 1.0 --out PACKAGE.zip
a SCORM 1.2 package of one SCO, the single file, described by imsmanifest.xml.
The zip's entries carry a fixed date, so one build's package is byte for byte
the next one's."""
import argparse
import os
import zipfile
from xml.sax.saxutils import quoteattr

TITLE = "Indirekter Nachweis von Gravitationswellen"
MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="gravitationswellen" version={version}
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd
                              http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="gravitationswellen-kurs">
    <organization identifier="gravitationswellen-kurs">
      <title>{title}</title>
      <item identifier="gravitationswellen-uebung" identifierref="gravitationswellen-seite">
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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--single", required=True, help="the page with everything inside it")
    ap.add_argument("--version", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    name = os.path.basename(args.single)
    manifest = MANIFEST.format(version=quoteattr(args.version), title=TITLE, href=quoteattr(name))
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
    main()
