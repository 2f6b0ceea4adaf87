# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the program's Qt catalogues (translations/*.ts), shared by the scripts that use them."""


def message_text(element):
    """The text of a <source>, <translation> or <numerusform>, with its <byte value="xd"/> bytes."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)
