"""Writes glTF 2.0 binary files (.glb) from plain lists, byte for byte the same on every run."""

import json
import struct

FLOAT = 5126
UNSIGNED_BYTE = 5121
UNSIGNED_SHORT = 5123
UNSIGNED_INT = 5125
ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963

COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
FORMATS = {FLOAT: "f", UNSIGNED_BYTE: "B", UNSIGNED_SHORT: "H", UNSIGNED_INT: "I"}


def quantize(value, step=1e-5):
    """Rounds away the last bits that differ between maths libraries."""
    rounded = round(value / step) * step
    return 0.0 if rounded == 0 else rounded


class Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "hollowgate scripts/make-models"}}
        self.binary = bytearray()
        self.packing = None  # the buffer view that accessors are packed into, if any

    def _list(self, name):
        return self.json.setdefault(name, [])

    def add(self, name, entry):
        entries = self._list(name)
        entries.append(entry)
        return len(entries) - 1

    def accessor(self, values, kind, component=FLOAT, normalized=False, target=None, bounds=False):
        """`values` is a flat list; `kind` one of SCALAR, VEC2 .. MAT4."""
        count = len(values) // COMPONENTS[kind]
        fmt = FORMATS[component]
        if component == FLOAT:
            values = [quantize(v) for v in values]
        data = struct.pack("<%d%s" % (len(values), fmt), *values)
        while len(self.binary) % 4:
            self.binary.append(0)
        accessor = {"componentType": component, "count": count, "type": kind}
        if self.packing is not None:
            view = self.json["bufferViews"][self.packing]
            accessor["bufferView"] = self.packing
            accessor["byteOffset"] = len(self.binary) - view["byteOffset"]
            view["byteLength"] = accessor["byteOffset"] + len(data)
        else:
            view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
            if target is not None:
                view["target"] = target
            accessor["bufferView"] = self.add("bufferViews", view)
        self.binary += data
        if normalized:
            accessor["normalized"] = True
        if bounds:
            n = COMPONENTS[kind]
            accessor["min"] = [min(values[i::n]) for i in range(n)]
            accessor["max"] = [max(values[i::n]) for i in range(n)]
        return self.add("accessors", accessor)

    def pack(self):
        """Accessors from now on share one buffer view, which keeps the file's index short."""
        while len(self.binary) % 4:
            self.binary.append(0)
        self.packing = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": 0})

    def glb(self):
        while len(self.binary) % 4:
            self.binary.append(0)
        self.json["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.json, separators=(",", ":"), sort_keys=True).encode()
        while len(text) % 4:
            text += b" "
        chunks = struct.pack("<II", len(text), 0x4E4F534A) + text
        chunks += struct.pack("<II", len(self.binary), 0x004E4942) + bytes(self.binary)
        return struct.pack("<III", 0x46546C67, 2, 12 + len(chunks)) + chunks
