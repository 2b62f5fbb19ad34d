#!/usr/bin/env python3
"""Writes the stand-in payload: payload/manifest.txt and payload/files/.

Every file below payload/files/ is our own stand-in for the file the real
product carries. The files the installer itself interprets (criteria and
locations files, the driver INF, boards.txt, pictures, library descriptions)
are real and exact; everything else is an honest placeholder of realistic
size that says what the real file is.

Usage: tools/gen_payload.py [payload-dir]   (default: payload/ beside tools/)

Standard library only, fully deterministic: two runs give identical bytes.
The build never runs this; its output is committed.
"""

import math
import os
import random
import re
import shutil
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
REFERENCE_DIR = os.path.join(HERE, "sample_ide", "reference")

RELEASES = ["0018", "0021", "0022"]
TOTAL_SIZE = 5041304
MAIN_TOOL_SIZE = 1470232
# The tool whose size absorbs the difference so the total comes out exact.
BALANCE_TOOL = "volsmith.exe"


# ---------------------------------------------------------------------------
# POSIX cksum

def _cksum_table():
    table = []
    for i in range(256):
        c = i << 24
        for _ in range(8):
            c = ((c << 1) ^ 0x04C11DB7) if c & 0x80000000 else (c << 1)
            c &= 0xFFFFFFFF
        table.append(c)
    return table


CKSUM_TABLE = _cksum_table()


def cksum(data):
    crc = 0
    t = CKSUM_TABLE
    for b in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ t[(crc >> 24) ^ b]
    n = len(data)
    while n:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ t[(crc >> 24) ^ (n & 0xFF)]
        n >>= 8
    return (~crc) & 0xFFFFFFFF


# ---------------------------------------------------------------------------
# The manifest

def numbered(stem, first, last, suffix=".class"):
    return ["%s%d%s" % (stem, i, suffix) for i in range(first, last + 1)]


def sketch(d, s):
    return "%s%s/%s.pde" % (d, s, s)


RELEASE_SOURCES = ["AvrdudeUploader.java", "Base.java", "Compiler.java",
                   "DiscourseFormat.java", "Editor.java", "Serial.java",
                   "SerialMonitor.java", "Sketch.java", "Target.java"]
CORE_FIVE = ["usb_api.h", "usb.c", "usb_api.cpp", "core_id.h", "usb_private.h"]
LIBRARIES = ["DmxSimple", "DogLcd", "IRremote", "ks0108", "LedControl",
             "LedDisplay", "Metro", "MIDI", "NewSoftSerial", "OneWire",
             "PS2Keyboard", "SoftPWM", "ST7565", "TinyGPS", "VirtualWire", "x10"]
PICTURED = ["DogLcd", "IRremote", "ks0108", "LedControl", "LedDisplay",
            "OneWire", "PS2Keyboard", "ST7565", "TinyGPS", "VirtualWire", "x10"]


def manifest_rows():
    """The table rows: (first index, last index, list of full names)."""
    rows = []

    def row(first, last, names):
        rows.append((first, last, list(names)))

    row(0, 6, ["mirubo.exe", "mirubo_post_compile.exe", "mirubo_reboot.exe",
               "mirubo_restart.exe", "mirubo_gateway.exe", "volsmith.exe",
               "cdc_acm_class.inf"])
    row(7, 15, ["0018/" + n for n in RELEASE_SOURCES])
    row(16, 24, ["0021/" + n for n in RELEASE_SOURCES])
    row(25, 32, ["0022/" + n for n in RELEASE_SOURCES if n != "DiscourseFormat.java"])
    row(33, 35, [r + "/keywords.txt" for r in RELEASES])

    d = "0018/WINDOWS/processing/app/"
    row(36, 47, [d + n for n in numbered("Base$", 1, 11) + ["Base.class"]])
    row(48, 51, [d + "debug/" + n for n in ["Target.class", "Compiler$1.class",
                                             "Compiler.class", "AvrdudeUploader.class"]])
    names = (numbered("Editor$", 1, 23) + ["Editor$SerialMenuListener.class"]
             + numbered("Editor$", 24, 42)
             + ["Editor$UndoAction.class", "Editor$RedoAction.class"]
             + numbered("Editor$", 43, 47)
             + numbered("Editor$TextAreaPopup$", 1, 10)
             + ["Editor$TextAreaPopup.class", "Editor.class"]
             + numbered("SerialMonitor$", 1, 6)
             + ["SerialMonitor.class", "radioButtonMenuListener.class", "Sketch.class",
                "Serial.class", "FakeSerial$1.class", "FakeSerial.class",
                "inputListener.class", "RestartCommand.class"])
    row(52, 127, [d + n for n in names])
    row(128, 128, [d + "tools/DiscourseFormat.class"])
    row(129, 130, ["0018/WINDOWS/directory_criteria.txt", "0018/WINDOWS/locations.txt"])

    row(131, 131, ["0021/WINDOWS/META-INF/MANIFEST.MF"])
    d = "0021/WINDOWS/processing/app/"
    row(132, 143, [d + n for n in [
        "Base$4.class", "Base.class", "Editor$19.class", "Editor$2.class",
        "Editor$SerialMenuListener.class", "Editor.class", "FakeSerial$1.class",
        "FakeSerial.class", "RestartCommand.class", "Serial.class",
        "SerialMonitor.class", "Sketch.class"]])
    row(144, 146, [d + "debug/" + n for n in ["AvrdudeUploader.class", "Compiler.class",
                                               "Target.class"]])
    row(147, 148, [d + n for n in ["inputListener.class", "radioButtonMenuListener.class"]])
    row(149, 149, [d + "tools/DiscourseFormat.class"])
    row(150, 151, ["0021/WINDOWS/directory_criteria.txt", "0021/WINDOWS/locations.txt"])

    row(152, 152, ["0022/WINDOWS/META-INF/MANIFEST.MF"])
    d = "0022/WINDOWS/processing/app/"
    editor_text_order = sorted(range(1, 46), key=lambda i: str(i))
    names = (["Base$10.class", "Base$11.class"] + numbered("Base$", 4, 9) + ["Base.class"]
             + ["Editor$%d.class" % i for i in editor_text_order]
             + ["Editor$DefaultExportAppHandler.class", "Editor$DefaultExportHandler.class",
                "Editor$DefaultPresentHandler.class", "Editor$DefaultRunHandler.class",
                "Editor$DefaultStopHandler.class", "Editor$FileDropHandler.class",
                "Editor$RedoAction.class", "Editor$SerialMenuListener.class",
                "Editor$TextAreaPopup$1.class", "Editor$TextAreaPopup$10.class"]
             + numbered("Editor$TextAreaPopup$", 2, 9)
             + ["Editor$TextAreaPopup.class", "Editor$UndoAction.class", "Editor.class",
                "FakeSerial$1.class", "FakeSerial.class", "RestartCommand.class",
                "Serial.class"]
             + numbered("SerialMonitor$", 1, 7)
             + ["SerialMonitor.class", "Sketch.class"])
    assert names == sorted(names, key=lambda s: s.encode()), "0022 row not in byte order"
    row(153, 240, [d + n for n in names])
    row(241, 244, [d + "debug/" + n for n in ["AvrdudeUploader.class", "Compiler$1.class",
                                               "Compiler.class", "Target.class"]])
    row(245, 246, [d + n for n in ["inputListener.class", "radioButtonMenuListener.class"]])
    row(247, 248, ["0022/WINDOWS/directory_criteria.txt", "0022/WINDOWS/locations.txt"])

    row(249, 249, ["0018/libraries/Ethernet/utility/spi.h"])
    row(250, 250, ["0021/libraries/Ethernet/utility/w5100.h"])
    d = "0022/libraries/ArduinoTestSuite/"
    row(251, 252, [d + "ArduinoTestSuite.h", d + "ArduinoTestSuite.cpp"])
    row(253, 273, [sketch(d + "examples/", s) for s in [
        "ATS_StringTest_all_Mega", "ATS_SD_File", "ATS_ToneTest", "ATS_SD_Seek",
        "ATS_StringAssignmentTest", "ATS_SD_Files", "ATS_Constants", "ATS_StringTest_2",
        "ATS_Delay", "ATS_StringIndexOfMemory2", "ATS_General", "ATS_StringTest_3",
        "ATS_StringTest_1", "ATS_StringMemoryRepetitive", "ATS_StringTest_5",
        "ATS_Skeleton", "ATS_StringHtmlReplace", "ATS_StringMemoryTestPassByReference",
        "ATS_QuorvelStringMemoryTest", "ATS_StringTest_4", "ATS_StringIndexOfMemory"]])
    row(274, 274, [d + "avr_cpunames.h"])
    row(275, 275, ["0022/libraries/Ethernet/utility/w5100.h"])
    row(276, 278, [sketch("0022/examples/1.Basics/", s)
                   for s in ["DigitalReadSerial", "Blink", "AnalogReadSerial"]])

    d = "examples/Mirubo/"
    for first, last, group, sketches in [
            (279, 279, "USB_Mouse", ["TriangleMove"]),
            (280, 282, "Tutorial2", ["PWM", "UsingVariable", "Blink"]),
            (283, 286, "Tutorial3", ["PushbuttonRGBcolor", "PushbuttonPullup",
                                     "HelloSerialMonitor", "Pushbutton"]),
            (287, 288, "USB_Joystick", ["Complete", "Basic"]),
            (289, 289, "UART", ["EchoBoth"]),
            (290, 291, "USB_Keyboard", ["Simple", "LayoutTest"]),
            (292, 293, "USB_Serial", ["HelloWorld", "USBtoSerial"]),
            (294, 298, "Tutorial4", ["TemperatureScaled", "TemperatureNumberOnly",
                                     "TemperatureScaledMulti", "AnalogRGBcolor",
                                     "AnalogInput"]),
            (299, 299, "Tutorial1", ["Blink"])]:
        row(first, last, [sketch(d + group + "/", s) for s in sketches])

    row(300, 330, ["cores/mirubo/" + n for n in [
        "binary.h", "pins_mirubo.c", "WString.h", "WMath.cpp", "pins_arduino.h",
        "HardwareSerial.cpp", "wiring.h", "usb_api.h", "wiring_private.h", "usb.c",
        "Tone.cpp", "usb_api.cpp", "Arduino.h", "core_id.h", "WInterrupts.c",
        "core_pins.h", "WString.cpp", "main.cpp", "Print.h", "malloc.c", "keylayouts.h",
        "HardwareSerial.h", "usb_common.h", "WConstants.h", "Print.cpp", "wiring.c",
        "main.cxx", "Stream.h", "usb_private.h", "WProgram.h", ".wiring_private.h.swp"]])
    row(331, 335, ["cores/usb_hid/" + n for n in CORE_FIVE])
    row(336, 340, ["cores/usb_serial/" + n for n in CORE_FIVE])
    row(341, 345, ["cores/usb_midi/" + n for n in CORE_FIVE])
    row(346, 352, ["cores/usb_disk_old/" + n for n in [
        "usb_api.h", "usb.c", "usb_api.cpp", "core_id.h", "media_sdcard.c",
        "media_internal.c", "usb_private.h"]])
    row(353, 357, ["cores/usb_hid_old/" + n for n in CORE_FIVE])
    row(358, 365, ["cores/usb_disk/" + n for n in [
        "usb_api.h", "usb.c", "usb_api.cpp", "core_id.h", "usb_debug_trace.h",
        "media_sdcard.c", "media_internal.c", "usb_private.h"]])

    L = "libraries/"

    def sk(path):  # a sketch given as D/S relative to libraries/
        d, s = path.rsplit("/", 1)
        return sketch(L + d + "/", s)

    row(366, 372, [L + "DmxSimple/DmxSimple.cpp", L + "DmxSimple/DmxSimple.h",
                   sk("DmxSimple/examples/FadeUp"), sk("DmxSimple/examples/SerialToDmx"),
                   L + "DmxSimple/keywords.txt", L + "DmxSimple/release notes.txt",
                   L + "DmxSimple.txt"])
    row(373, 379, [L + "DogLcd/DogLcd.cpp", L + "DogLcd/DogLcd.h",
                   sk("DogLcd/examples/HelloWorld"), sk("DogLcd/examples/PingPong"),
                   L + "DogLcd/keywords.txt", L + "DogLcd.png", L + "DogLcd.txt"])
    row(380, 392, [sk("IRremote/examples/" + s) for s in
                   ["IRrecord", "IRrecvDemo", "IRrecvDump", "IRrelay", "IRsendDemo", "IRtest"]]
        + [L + "IRremote/" + n for n in ["IRremote.cpp", "IRremote.h", "IRremoteInt.h",
                                          "keywords.txt", "LICENSE.txt"]]
        + [L + "IRremote.png", L + "IRremote.txt"])
    row(393, 411, [L + "ks0108/ArduinoIcon.h", L + "ks0108/Arial14.h",
                   sk("ks0108/examples/GLCDexample")]
        + [L + "ks0108/" + n for n in ["keywords.txt", "ks0108_Arduino.h", "ks0108.cpp",
                                        "ks0108.h", "ks0108_Mega.h", "ks0108_Panel.h",
                                        "ks0108_Sanguino.h", "ks0108_Mirubo.h",
                                        "ks0108_Mirubo++.h"]]
        + [L + "ks0108.png"]
        + [L + "ks0108/" + n for n in ["Processing/glcdBitmap/data/ArduinoIcon.bmp",
                                        "Processing/glcdBitmap/glcdBitmap.pde",
                                        "Processing/glcdBitmap/Readme.txt", "readme.txt",
                                        "SystemFont5x7.h"]]
        + [L + "ks0108.txt"])
    row(412, 423, [L + "LedControl/doc/" + n for n in [
        "arduino7small.jpg", "arduinomatrixsmall.jpg", "lc.css", "LedControl.html",
        "ledmatrix.gif", "led_r_c_matrix.gif", "Max7221Setup.jpg"]]
        + [L + "LedControl/" + n for n in ["keywords.txt", "LedControl.cpp", "LedControl.h"]]
        + [L + "LedControl.png", L + "LedControl.txt"])
    row(424, 434, [sk("LedDisplay/examples/" + s) for s in [
        "LedDisplay_fade", "LedDisplay_print", "LedDisplay_scroll",
        "LedDisplay_scroll_serial", "LedDisplay_writeCharacters"]]
        + [L + "LedDisplay/" + n for n in ["font5x7.h", "LedDisplay.cpp", "LedDisplay.h"]]
        + [L + "LedDisplay.png", L + "LedDisplay/readme.txt", L + "LedDisplay.txt"])
    row(435, 442, [sk("Metro/examples/blinking"), sk("Metro/examples/serialInterval")]
        + [L + "Metro/" + n for n in ["keywords.txt", "Metro.cpp", "Metro.h", "Metro.pdf"]]
        + [L + "Metro.txt", L + "Metro/version 2.3"])
    row(443, 449, [sk("MIDI/examples/MIDI_Basic_IO"), sk("MIDI/examples/MIDI_Input"),
                   L + "MIDI/examples/MIDI_Input_Test_Mirubo/MIDI_Input_Test_Mirubo.ino"]
        + [L + "MIDI/" + n for n in ["keywords.txt", "MIDI.cpp", "MIDI.h"]]
        + [L + "MIDI.txt"])
    row(450, 455, [sk("NewSoftSerial/Examples/NewSoftSerialTest"),
                   sk("NewSoftSerial/Examples/TwoNSSTest")]
        + [L + "NewSoftSerial/" + n for n in ["keywords.txt", "NewSoftSerial.cpp",
                                               "NewSoftSerial.h"]]
        + [L + "NewSoftSerial.txt"])
    row(456, 462, [L + "OneWire/examples/readme.txt", sk("OneWire/examples/sample")]
        + [L + "OneWire/" + n for n in ["keywords.txt", "OneWire.cpp", "OneWire.h"]]
        + [L + "OneWire.png", L + "OneWire.txt"])
    row(463, 468, [sk("PS2Keyboard/examples/Simple_Test"), L + "PS2Keyboard/keywords.txt",
                   L + "PS2Keyboard.png", L + "PS2Keyboard/PS2Keyboard.cpp",
                   L + "PS2Keyboard/PS2Keyboard.h", L + "PS2Keyboard.txt"])
    row(469, 478, [L + "SoftPWM/changelog.txt"]
        + [sk("SoftPWM/examples/" + s) for s in [
            "SoftPWM_Arduino_LED_Blink", "SoftPWM_LEDHead_Bounce2", "SoftPWM_LEDHead_Bounce",
            "SoftPWM_LEDHead_Random_Blink"]]
        + [L + "SoftPWM/" + n for n in ["keywords.txt", "SoftPWM.cpp", "SoftPWM.h",
                                         "SoftPWM_timer.h"]]
        + [L + "SoftPWM.txt"])
    row(479, 484, [sk("ST7565/examples/st7565lcd"), L + "ST7565/glcdfont.c", L + "ST7565.png",
                   L + "ST7565/ST7565.cpp", L + "ST7565/ST7565.h", L + "ST7565.txt"])
    row(485, 491, [sk("TinyGPS/Examples/static_test"), sk("TinyGPS/Examples/test_with_gps_device"),
                   L + "TinyGPS/keywords.txt", L + "TinyGPS.png", L + "TinyGPS/TinyGPS.cpp",
                   L + "TinyGPS/TinyGPS.h", L + "TinyGPS.txt"])
    row(492, 504, [L + "VirtualWire/CHANGES"]
        + [sk("VirtualWire/examples/" + s) for s in ["client", "receiver", "server",
                                                      "transmitter"]]
        + [L + "VirtualWire/" + n for n in ["keywords.txt", "LICENSE", "MANIFEST"]]
        + [L + "VirtualWire.png", L + "VirtualWire/README", L + "VirtualWire.txt",
           L + "VirtualWire/VirtualWire.cpp", L + "VirtualWire/VirtualWire.h"])
    row(505, 513, [sk("x10/examples/" + s) for s in ["x10_blink", "x10_fade", "x10_multi"]]
        + [L + "x10/keywords.txt", L + "x10.png", L + "x10.txt", L + "x10/x10constants.h",
           L + "x10/x10.cpp", L + "x10/x10.h"])
    row(514, 517, ["final.png", "screenshot.png", "mirubo_icon.png", "mirubo_main.png"])
    row(518, 520, [r + "/boards.txt" for r in RELEASES])
    return rows


def build_manifest():
    rows = manifest_rows()
    names = []
    for first, last, row_names in rows:
        assert first == len(names), "row %d-%d starts at %d" % (first, last, len(names))
        assert last - first + 1 == len(row_names), "row %d-%d holds %d names" % (
            first, last, len(row_names))
        names.extend(row_names)
    return names


def form_of(name):
    """The form an entry name has, for the counts check."""
    if "/" not in name:
        if name.endswith(".exe"):
            return "tool"
        if name.endswith(".inf"):
            return "inf"
        if name.endswith(".png"):
            return "root picture"
    m = re.match(r"^(\d{4})/(.*)$", name)
    if m:
        rest = m.group(2)
        if re.match(r"^[^/]+\.java$", rest):
            return "release source " + m.group(1)
        if rest == "keywords.txt":
            return "keywords"
        if rest == "boards.txt":
            return "board list"
        if rest == "WINDOWS/directory_criteria.txt":
            return "criteria"
        if rest == "WINDOWS/locations.txt":
            return "locations"
        if rest == "WINDOWS/META-INF/MANIFEST.MF":
            return "jar manifest"
        if rest.startswith("WINDOWS/") and rest.endswith(".class"):
            return "jar member " + m.group(1)
        if rest.startswith("libraries/"):
            return "release library " + m.group(1)
        if rest.startswith("examples/"):
            return "release example " + m.group(1)
    if name.startswith("examples/Mirubo/") and name.endswith(".pde"):
        return "family example"
    m = re.match(r"^cores/([^/]+)/[^/]+$", name)
    if m:
        return "core " + m.group(1)
    m = re.match(r"^libraries/([^/]+)/.+$", name)
    if m:
        return "library " + m.group(1)
    m = re.match(r"^libraries/([^/]+)\.txt$", name)
    if m:
        return "description"
    m = re.match(r"^libraries/([^/]+)\.png$", name)
    if m:
        return "library picture"
    raise AssertionError("no form for " + name)


EXPECTED_FORMS = {
    "tool": 6, "inf": 1,
    "release source 0018": 9, "release source 0021": 9, "release source 0022": 8,
    "keywords": 3,
    "jar member 0018": 93, "jar member 0021": 18, "jar member 0022": 94,
    "jar manifest": 2, "criteria": 3, "locations": 3,
    "release library 0018": 1, "release library 0021": 1, "release library 0022": 25,
    "release example 0022": 3, "family example": 21,
    "core mirubo": 31, "core usb_hid": 5, "core usb_serial": 5, "core usb_midi": 5,
    "core usb_disk_old": 7, "core usb_hid_old": 5, "core usb_disk": 8,
    "library DmxSimple": 6, "library DogLcd": 5, "library IRremote": 11,
    "library ks0108": 17, "library LedControl": 10, "library LedDisplay": 9,
    "library Metro": 7, "library MIDI": 6, "library NewSoftSerial": 5,
    "library OneWire": 5, "library PS2Keyboard": 4, "library SoftPWM": 9,
    "library ST7565": 4, "library TinyGPS": 5, "library VirtualWire": 11,
    "library x10": 7,
    "description": 16, "library picture": 11, "root picture": 4, "board list": 3,
}


# ---------------------------------------------------------------------------
# Exact data files

def locations_text():
    lines = [
        "# OS_WINDOWS",
        "",
        "# location to install binary tools",
        'TOOL_SUBDIR\t\t"hardware/tools/avr/bin/"',
        "# location of the libraries",
        'LIBRARY_SUBDIR\t\t"libraries/"',
        "# location of the cores",
        'CORES_SUBDIR\t\t"hardware/mirubo/cores/"',
        "# location of the keywords file",
        'KEYWORDS_SUBDIR\t\t"lib/"',
        "# location of the examples",
        'EXAMPLES_SUBDIR\t\t"examples/"',
        "# location of boards.txt",
        'BOARDS_SUBDIR\t\t"hardware/mirubo/"',
        "# jar file that contains Compiler.class, etc",
        'ARDUINO_JAR_FILE\t"lib/pde.jar"',
        "",
        "",
    ]
    data = "".join(l + "\n" for l in lines).encode("ascii")
    assert len(data) == 457, len(data)
    return data


CRITERIA_DIRS = ["dir:hardware/arduino/cores", "dir:libraries", "dir:hardware/tools/avr/bin",
                 "dir:reference", "dir:examples"]
CRITERIA_LINES = {
    "0018": ["file:arduino.exe", "file:rxtxSerial.dll", "file:cygwin1.dll",
             "file:lib/antlr.jar", "file:lib/oro.jar", "file:lib/RXTXcomm.jar",
             "file:lib/core.jar", "file:lib/keywords.txt",
             "file:hardware/arduino/boards.txt"] + CRITERIA_DIRS,
    "0021": ["file:arduino.exe", "file:rxtxSerial.dll", "file:cygwin1.dll",
             "file:lib/oro.jar", "file:lib/RXTXcomm.jar",
             "file:lib/core.jar", "file:lib/keywords.txt",
             "file:hardware/arduino/boards.txt"] + CRITERIA_DIRS,
    "0022": ["file:arduino.exe", "file:rxtxSerial.dll", "file:cygwin1.dll",
             "file:lib/core.jar", "file:lib/RXTXcomm.jar", "file:lib/core.jar",
             "file:lib/keywords.txt", "file:hardware/arduino/boards.txt"] + CRITERIA_DIRS,
}
CRITERIA_SIZES = {"0018": 443, "0021": 424, "0022": 424}


def criteria_text(rel, files):
    lines = list(CRITERIA_LINES[rel])
    for cls in ["Base", "Editor"]:
        member = "processing/app/%s.class" % cls
        with open(os.path.join(REFERENCE_DIR, rel, cls + ".class"), "rb") as f:
            ref = f.read()
        ours = files["%s/WINDOWS/%s" % (rel, member)]
        assert ours != ref, "replacement %s of %s equals the reference" % (cls, rel)
        lines.append("zipcksum:lib/pde.jar %d %d %d %d %s" % (
            cksum(ref), len(ref), cksum(ours), len(ours), member))
    data = "".join(l + "\n" for l in lines).encode("ascii")
    assert len(data) == CRITERIA_SIZES[rel], (rel, len(data))
    return data


def inf_text():
    lines = [
        "; Windows INF to load usbser driver for all CDC-ACM USB Serial Ports",
        "",
        "[Version]",
        'Signature="$Windows NT$"',
        "Class=Ports",
        "ClassGuid={4D36E978-E325-11CE-BFC1-08002BE10318}",
        "Provider=%MFGNAME%",
        "DriverVer=01/01/2008,1.0.0.0",
        ";CatalogFile=cdc_acm_class.cat",
        "",
        "[Manufacturer]",
        "%MFGNAME%=DeviceList, NTamd64",
        "",
        "[DeviceList]",
        "%DEVNAME%=DriverInstall,USB\\Class_02&SubClass_02&Prot_01",
        "",
        "[DeviceList.NTamd64]",
        "%DEVNAME%=DriverInstall,USB\\Class_02&SubClass_02&Prot_01",
        "",
        "[DeviceList.NTia64]",
        "%DEVNAME%=DriverInstall,USB\\Class_02&SubClass_02&Prot_01",
        "",
        "[SourceDisksNames]",
        "1=%CD1NAME%",
        "",
        "[SourceDisksFiles]",
        "",
        "[DestinationDirs]",
        "DefaultDestDir=12",
        "",
        "[DriverInstall]",
        "Include=mdmcpq.inf",
        "CopyFiles=FakeModemCopyFileSection",
        "AddReg=DriverAddReg",
        "",
        "[DriverAddReg]",
        'HKR,,EnumPropPages32,,"msports.dll,SerialPortPropPageProvider"',
        "",
        "[DriverInstall.Services]",
        "Include=mdmcpq.inf",
        "AddService=usbser,0x00000002,LowerFilter_Service_Inst",
        "",
        "[Strings]",
        'MFGNAME="Mirubo Boards"',
        'DEVNAME="USB Serial (Communication Class, Abstract Control Model)"',
        'CD1NAME="No CDROM required, usbser.sys is provided by Windows"',
    ]
    return "".join(l + "\r\n" for l in lines).encode("ascii")


BOARDS_SIZE = 10965

# (id, name, mcu, ram, flash, protocol)
BOARDS = [
    ("mirubo2", "Mirubo 2.0", "atmega32u4", 2560, 32256),
    ("mirubopp2", "Mirubo++ 2.0", "at90usb1286", 8192, 130048),
    ("mirubo1", "Mirubo 1.0", "at90usb162", 512, 15872),
    ("mirubopp1", "Mirubo++ 1.0", "at90usb646", 4096, 64512),
]
USB_TYPES = [
    ("serial", "Serial", "usb_serial", "-DUSB_SERIAL"),
    ("hid", "Keyboard + Mouse + Joystick", "usb_hid", "-DUSB_HID"),
    ("serialhid", "Serial + Keyboard + Mouse + Joystick", "usb_serial_hid",
     "-DUSB_SERIAL_HID"),
    ("midi", "MIDI", "usb_midi", "-DUSB_MIDI"),
    ("disk", "Disk(Internal) + Keyboard", "usb_disk", "-DUSB_DISK"),
    ("disksd", "Disk(SD Card) + Keyboard", "usb_disk", "-DUSB_DISK_SDFLASH"),
    ("rawhid", "Raw HID", "usb_rawhid", "-DUSB_RAWHID"),
    ("flightsim", "Flight Sim Controls", "usb_flightsim", "-DUSB_FLIGHTSIM"),
]
SPEEDS = [("16", "16 MHz", "16000000L"), ("8", "8 MHz", "8000000L"),
          ("4", "4 MHz", "4000000L"), ("2", "2 MHz", "2000000L"),
          ("1", "1 MHz", "1000000L")]
KEY_LAYOUTS = [
    ("en-us", "US English", "US_ENGLISH"), ("fr-ca", "Canadian French", "CANADIAN_FRENCH"),
    ("xx-ca", "Canadian Multilingual", "CANADIAN_MULTILINGUAL"),
    ("da-da", "Danish", "DANISH"), ("fi-fi", "Finnish", "FINNISH"),
    ("fr-fr", "French", "FRENCH"), ("fr-be", "French Belgian", "FRENCH_BELGIAN"),
    ("fr-ch", "French Swiss", "FRENCH_SWISS"), ("de-de", "German", "GERMAN"),
    ("de-dm", "German (Mac)", "GERMAN_MAC"), ("de-ch", "German Swiss", "GERMAN_SWISS"),
    ("is-is", "Icelandic", "ICELANDIC"), ("en-ie", "Irish", "IRISH"),
    ("it-it", "Italian", "ITALIAN"), ("no-no", "Norwegian", "NORWEGIAN"),
    ("pt-pt", "Portuguese", "PORTUGUESE"), ("pt-br", "Portuguese Brazilian",
                                            "PORTUGUESE_BRAZILIAN"),
    ("es-es", "Spanish", "SPANISH"), ("es-mx", "Spanish Latin America",
                                      "SPANISH_LATIN_AMERICA"),
    ("sv-se", "Swedish", "SWEDISH"), ("tr-tr", "Turkish (partial)", "TURKISH"),
    ("en-gb", "United Kingdom", "UNITED_KINGDOM"), ("usint", "US International",
                                                   "US_INTERNATIONAL"),
]


def boards_text(rel):
    head = ["menu.usb=USB Type", "menu.speed=CPU Speed", "menu.keys=Keyboard Layout", "", ""]
    blocks = []
    for bid, name, mcu, ram, flash in BOARDS:
        small = mcu == "at90usb162"
        lines = [
            "%s.name=%s" % (bid, name),
            "%s.upload.protocol=halfkay" % bid,
            "%s.upload.maximum_size=%d" % (bid, flash),
            "%s.upload.maximum_ram_size=%d" % (bid, ram),
            "%s.upload.speed=38400" % bid,
            "%s.upload.disable_flushing=true" % bid,
            "%s.upload.using=mirubo_gateway" % bid,
            "%s.bootloader.path=undefined" % bid,
            "%s.build.mcu=%s" % (bid, mcu),
            "%s.build.f_cpu=16000000L" % bid,
            "%s.build.core=mirubo" % bid,
            "%s.build.cpp_flags=-fno-exceptions -felide-constructors -std=gnu++0x" % bid,
            "%s.build.post_compile_script=mirubo_post_compile.exe" % bid,
            "%s.build.elide_constructors=true" % bid,
        ]
        for uid, uname, core, define in USB_TYPES:
            if small and uid in ("disk", "disksd", "flightsim"):
                continue
            lines.append("%s.menu.usb.%s=%s" % (bid, uid, uname))
            lines.append("%s.menu.usb.%s.build.define0=%s" % (bid, uid, define))
            lines.append("%s.menu.usb.%s.build.core=%s" % (bid, uid, core))
        for sid, sname, fcpu in SPEEDS:
            lines.append("%s.menu.speed.%s=%s" % (bid, sid, sname))
            lines.append("%s.menu.speed.%s.build.f_cpu=%s" % (bid, sid, fcpu))
        blocks.append(lines)
    # Keyboard layouts: one menu per board, in turn, until the file is full.
    def size(blocks_, tail):
        return (sum(len(l) + 1 for l in head)
                + sum(sum(len(l) + 1 for l in b) + 1 for b in blocks_)
                + sum(len(l) + 1 for l in tail))
    layout_pairs = []
    for kid, kname, kdef in KEY_LAYOUTS:
        for bi, (bid, _, _, _, _) in enumerate(BOARDS):
            layout_pairs.append((bi, ["%s.menu.keys.%s=%s" % (bid, kid, kname),
                                      "%s.menu.keys.%s.build.define1=-DLAYOUT_%s" %
                                      (bid, kid, kdef)]))
    # The release's own line closes the file; its defines and revision digits
    # absorb what the layout menus leave.
    tail_fixed = "mirubopp1.build.define2=-DMIRUBO_BOARDS_FOR_%s" % rel
    chosen = [list(b) for b in blocks]
    for bi, pair in layout_pairs:
        trial = [list(b) for b in chosen]
        trial[bi].extend(pair)
        if size(trial, [tail_fixed + " -DMIRUBO_BOARDS_REV=1"]) > BOARDS_SIZE:
            break
        chosen = trial
    extras = [" -DMIRUBO_HALFKAY_LOADER", " -DMIRUBO_GATEWAY_UPLOAD", " -DMIRUBO_REBOOT_ON_UPLOAD", " -DMIRUBO_POST_COMPILE", " -DMIRUBO_EEPROM",
              " -DMIRUBO_ADC", " -DMIRUBO_PWM", " -DMIRUBO_UART", " -DMIRUBO_SPI",
              " -DMIRUBO_I2C"]
    rev_key = " -DMIRUBO_BOARDS_REV="
    for e in extras:
        if size(chosen, [tail_fixed + e + rev_key + "1"]) <= BOARDS_SIZE:
            tail_fixed += e
    tail_fixed += rev_key
    rest = BOARDS_SIZE - size(chosen, [tail_fixed])
    assert 1 <= rest <= 12, "boards.txt revision needs %d digits" % rest
    rev = ("2011030" + "1" * 12)[:rest]
    tail = [tail_fixed + rev]
    text = "\n".join(head) + "\n"
    for b in chosen:
        text += "".join(l + "\n" for l in b) + "\n"
    text += "".join(l + "\n" for l in tail)
    data = text.encode("ascii")
    assert len(data) == BOARDS_SIZE, len(data)
    for line in data.decode().split("\n")[3:]:
        assert line == "" or line.startswith("mirubo"), line
    return data


# ---------------------------------------------------------------------------
# Placeholders

def rng_for(name):
    return random.Random(zlib.crc32(name.encode()) ^ 0x5EED)


def jitter(name, base, spread=0.15):
    r = rng_for("size:" + name)
    return int(base * (1 + r.uniform(-spread, spread)))


TOOLS = {
    "mirubo.exe": (MAIN_TOOL_SIZE,
                   "the Mirubo Loader, the graphical upload tool that receives each compiled "
                   ".hex file from the IDE and writes it into the board through its USB "
                   "boot loader"),
    "mirubo_post_compile.exe": (210944,
                                "the post-compile step the IDE runs after every build; it "
                                "hands the new .hex file and the board's name to the Mirubo "
                                "Loader"),
    "mirubo_reboot.exe": (150528,
                          "the reboot helper; it asks a running board to jump into its boot "
                          "loader so that an upload can start without pressing the button"),
    "mirubo_restart.exe": (146432,
                           "the restart helper; it starts the freshly uploaded program on the "
                           "board once the loader is done"),
    "mirubo_gateway.exe": (272896,
                           "the serial gateway; it lets the IDE's serial monitor talk to a "
                           "board that runs in a USB mode without a serial port (keyboard, "
                           "mouse, MIDI, disk) over a small network socket"),
    BALANCE_TOOL: (None,
                   "volsmith, the disk image tool; it builds and formats the image that the "
                   "USB disk board modes present to the computer"),
}


def exe_placeholder(name, size):
    what = TOOLS[name][1]
    text = ("This program cannot be run: it is a stand-in.\r\n\r\n"
            "Stand-in for %s, %s.\r\n"
            "The real file is a 32-bit Windows executable installed into the IDE's tool "
            "directory. This stand-in keeps its name and its size so that the installer "
            "copies, and is measured with, the same amount of data.\r\n" % (name, what))
    head = b"MZ" + b"\x90\x00" + b"\x00" * 60 + text.encode("ascii")
    filler = ("[%s stand-in filler] " % name).encode("ascii")
    out = bytearray(head)
    while len(out) < size:
        out += filler
    return bytes(out[:size])


def class_size(path):
    base = path.rsplit("/", 1)[1][:-len(".class")]
    big = {"Base": 44000, "Editor": 66000, "Sketch": 36000, "Serial": 9500,
           "SerialMonitor": 5600, "Compiler": 14500, "AvrdudeUploader": 7400,
           "Target": 2900, "DiscourseFormat": 6900, "FakeSerial": 2600,
           "RestartCommand": 1900, "inputListener": 1300, "radioButtonMenuListener": 1500}
    if base in big:
        return jitter(path, big[base], 0.08)
    return jitter(path, 1600, 0.35)


def class_placeholder(path, member, size, variant=0):
    """A stand-in class file: magic, version, then text and filler."""
    cls = member[:-len(".class")].replace("/", ".")
    rel = path[:4]
    text = ("Stand-in for the class %s (%s) that the Mirubo boards' add-on for Arduino "
            "%s puts into lib/pde.jar. The real class is compiled Java; this stand-in keeps "
            "its jar path and a realistic size so that the jar is patched with the same "
            "amount of data. It cannot be loaded.\n" % (cls, member, rel))
    # Major 49 = Java 5, which these IDE releases were compiled for.
    out = bytearray(b"\xCA\xFE\xBA\xBE" + struct.pack(">HH", 0, 49))
    out += text.encode("ascii")
    out += b"variant %08d\n" % variant
    filler = ("%s " % cls).encode("ascii")
    while len(out) < size:
        out += filler
    return bytes(out[:size])


def tuned_class(path, member, size, want_ten_digits):
    """A replacement class whose cksum has 10 digits (>= 1e9) or 9 (1e8..1e9)."""
    for variant in range(100000):
        data = class_placeholder(path, member, size, variant)
        c = cksum(data)
        if want_ten_digits and c >= 1000000000:
            return data
        if not want_ten_digits and 100000000 <= c < 1000000000:
            return data
    raise AssertionError("no variant for " + path)


def comment_block(style, lines):
    if style == "c":
        return "/*\n" + "".join((" * " + l).rstrip() + "\n" for l in lines) + " */\n"
    if style == "hash":
        return "".join(("# " + l).rstrip() + "\n" for l in lines)
    raise ValueError(style)


def wrap(text, width=74):
    words = text.split()
    lines, cur = [], ""
    for w in words:
        if cur and len(cur) + 1 + len(w) > width:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + " " + w) if cur else w
    if cur:
        lines.append(cur)
    return lines


def c_filler(name, target, current):
    """C/C++ stand-in routines appended until the text reaches the target size."""
    r = rng_for(name)
    ident = re.sub(r"[^A-Za-z0-9]", "_", os.path.basename(name).split(".")[0]).lower()
    out = []
    n = 0
    size = current
    while size < target:
        n += 1
        a, b = r.randint(2, 97), r.randint(1, 255)
        kind = n % 3
        if kind == 0:
            chunk = ("\n/* Stand-in routine %d: fills the place of the real code. */\n"
                     "static uint8_t %s_standin_%d(uint8_t x)\n{\n"
                     "\treturn (uint8_t)(x * %d + %d);\n}\n" % (n, ident, n, a, b))
        elif kind == 1:
            chunk = ("\n/* Stand-in table %d. */\n"
                     "static const uint8_t %s_table_%d[8] = {\n\t%s\n};\n"
                     % (n, ident, n, ", ".join("0x%02X" % r.randint(0, 255) for _ in range(8))))
        else:
            chunk = ("\n/* Stand-in routine %d: sums a buffer as the real one would walk it. */\n"
                     "static uint16_t %s_sum_%d(const uint8_t *p, uint8_t n)\n{\n"
                     "\tuint16_t s = %d;\n\twhile (n--) s += *p++;\n\treturn s;\n}\n"
                     % (n, ident, n, b))
        out.append(chunk)
        size += len(chunk)
    return "".join(out)


def java_filler(name, target, current):
    r = rng_for(name)
    out = []
    n = 0
    size = current
    while size < target:
        n += 1
        a, b = r.randint(2, 97), r.randint(1, 999)
        if n % 2:
            chunk = ("\n  // Stand-in method %d: holds the place of the real code.\n"
                     "  static int standIn%d(int value) {\n"
                     "    return value * %d + %d;\n  }\n" % (n, n, a, b))
        else:
            chunk = ("\n  // Stand-in method %d.\n"
                     "  static String standInName%d() {\n"
                     "    return \"stand-in %d of %s\";\n  }\n"
                     % (n, n, n, os.path.basename(name)))
        out.append(chunk)
        size += len(chunk)
    return "".join(out)


JAVA_ROLES = {
    "AvrdudeUploader": "runs the uploader for a board and reports its output",
    "Base": "starts the IDE, loads preferences and builds the Tools and File menus",
    "Compiler": "compiles a sketch and its libraries with the avr-gcc tool chain",
    "DiscourseFormat": "copies a sketch as forum-formatted text to the clipboard",
    "Editor": "the main editor window with its toolbar, text area, console and menus",
    "Serial": "opens serial ports for uploads and the serial monitor",
    "SerialMonitor": "the serial monitor window",
    "Sketch": "a sketch on disk: its files, saving, building and uploading",
    "Target": "a hardware platform with its boards and programmers",
}
JAVA_SIZES = {"AvrdudeUploader": 7000, "Base": 42000, "Compiler": 19000,
              "DiscourseFormat": 8500, "Editor": 62000, "Serial": 13500,
              "SerialMonitor": 6000, "Sketch": 48000, "Target": 3600}


def java_source(name):
    rel = name[:4]
    cls = os.path.basename(name)[:-5]
    package = "processing.app.debug" if cls in ("AvrdudeUploader", "Compiler", "Target") \
        else ("processing.app.tools" if cls == "DiscourseFormat" else "processing.app")
    head = comment_block("c", [
        "%s.java - stand-in source for Arduino %s" % (cls, rel), ""] + wrap(
        "Stand-in for the IDE source file %s.java with the changes that the Mirubo boards "
        "need (USB types, the Mirubo Loader as uploader, the serial gateway). In the real "
        "IDE this class %s. The installer copies it to the Arduino folder's src/ "
        "directory next to the replacement classes it puts into lib/pde.jar. This "
        "stand-in keeps the file's name and a realistic size; its body is filler."
        % (cls, JAVA_ROLES[cls])))
    text = head + "\npackage %s;\n\nimport java.io.*;\nimport java.util.*;\n\n" % package
    text += "public class %s {\n" % cls
    text += "  static final String RELEASE = \"%s\";\n" % rel
    text += java_filler(name, jitter(name, JAVA_SIZES[cls], 0.06) - 2, len(text))
    text += "}\n"
    return text.encode("ascii")


KW1 = ["boolean", "byte", "char", "class", "default", "do", "double", "int", "long",
       "private", "protected", "public", "return", "short", "signed", "static", "switch",
       "throw", "try", "unsigned", "void", "word", "String", "Keyboard", "Mouse",
       "Joystick", "usbMIDI", "Serial", "Serial1", "Disk"]
KW2 = ["abs", "acos", "analogRead", "analogReference", "analogWrite", "asin", "atan",
       "atan2", "attachInterrupt", "bit", "bitClear", "bitRead", "bitSet", "bitWrite",
       "ceil", "constrain", "cos", "degrees", "delay", "delayMicroseconds",
       "detachInterrupt", "digitalRead", "digitalWrite", "exp", "floor", "highByte",
       "interrupts", "log", "lowByte", "map", "max", "micros", "millis", "min",
       "noInterrupts", "noTone", "pinMode", "pow", "pulseIn", "radians", "random",
       "randomSeed", "round", "shiftOut", "sin", "sq", "sqrt", "tan", "tone", "begin",
       "end", "available", "read", "flush", "print", "println", "write", "peek",
       "press", "release", "releaseAll", "set_modifier", "set_key1", "set_key2",
       "set_key3", "set_key4", "set_key5", "set_key6", "send_now", "move", "scroll",
       "click", "button", "X", "Y", "Z", "Zrotate", "sliderLeft", "sliderRight", "hat",
       "useManualSend", "sendNoteOn", "sendNoteOff", "sendPolyPressure",
       "sendControlChange", "sendProgramChange", "sendAfterTouch", "sendPitchBend",
       "sendSysEx", "getType", "getChannel", "getData1", "getData2",
       "setHandleNoteOff", "setHandleNoteOn", "setHandleControlChange"]
KW3 = ["setup", "loop", "if", "else", "for", "while", "break", "continue", "goto"]
LIT = ["HIGH", "LOW", "INPUT", "OUTPUT", "INPUT_PULLUP", "true", "false", "CHANGE",
       "RISING", "FALLING", "DEFAULT", "EXTERNAL", "INTERNAL", "LED_BUILTIN",
       "MOUSE_LEFT", "MOUSE_RIGHT", "MOUSE_MIDDLE", "MODIFIERKEY_CTRL",
       "MODIFIERKEY_SHIFT", "MODIFIERKEY_ALT", "MODIFIERKEY_GUI", "KEY_A", "KEY_B",
       "KEY_C", "KEY_ENTER", "KEY_ESC", "KEY_BACKSPACE", "KEY_TAB", "KEY_SPACE",
       "KEY_UP", "KEY_DOWN", "KEY_LEFT", "KEY_RIGHT", "KEY_F1", "KEY_F2", "KEY_F12"]


def release_keywords(name):
    rel = name[:4]
    text = comment_block("hash", wrap(
        "Syntax colouring map for Arduino %s with the Mirubo boards' USB objects added "
        "(Keyboard, Mouse, Joystick, usbMIDI, Disk). Our own stand-in list: the IDE reads "
        "one keyword, a tab and its class per line." % rel)) + "\n"
    for kw in KW1:
        text += "%s\tKEYWORD1\n" % kw
    for kw in KW2:
        text += "%s\tKEYWORD2\n" % kw
    for kw in KW3:
        text += "%s\tKEYWORD3\n" % kw
    for kw in LIT:
        text += "%s\tLITERAL1\n" % kw
    return text.encode("ascii")


def jar_manifest(name):
    rel = name[:4]
    return ("Manifest-Version: 1.0\r\n"
            "Created-By: Mirubo boards add-on for Arduino %s (stand-in)\r\n"
            "Main-Class: processing.app.Base\r\n"
            "Class-Path: core.jar antlr.jar ecj.jar jna.jar oro.jar RXTXcomm.jar\r\n"
            "\r\n" % rel).encode("ascii")


CORE_ROLES = {
    "binary.h": ("the B00000000 to B11111111 binary constants", 10000),
    "pins_mirubo.c": ("the pin number to port, bit and timer tables of the Mirubo boards", 6500),
    "WString.h": ("the declaration of the String class", 4200),
    "WMath.cpp": ("random(), randomSeed() and map()", 1500),
    "pins_arduino.h": ("the pin definitions that libraries written for other boards expect",
                       5200),
    "HardwareSerial.cpp": ("the hardware UART class (Serial1)", 7000),
    "wiring.h": ("the core's basic declarations (pinMode, digitalWrite, delay, millis, ...)",
                 4300),
    "usb_api.h": ("the USB device classes that sketches use (Serial over USB, Keyboard, "
                  "Mouse, Joystick, usbMIDI or Disk, depending on the USB type)", 5800),
    "wiring_private.h": ("the core's internal helpers and interrupt numbers", 2300),
    "usb.c": ("the USB device driver: endpoint set-up, descriptors, control requests and "
              "interrupt handlers", 21000),
    "Tone.cpp": ("tone() and noTone() on the board's timers", 7500),
    "usb_api.cpp": ("the member functions of the USB device classes", 15000),
    "Arduino.h": ("the umbrella header that newer libraries include", 900),
    "core_id.h": ("the identifiers that tell libraries which USB type the core was built for",
                  600),
    "WInterrupts.c": ("attachInterrupt() and detachInterrupt()", 4400),
    "core_pins.h": ("the fast inline pin functions of the Mirubo boards", 38000),
    "WString.cpp": ("the String class", 11500),
    "main.cpp": ("the program entry that calls setup() once and loop() forever", 500),
    "Print.h": ("the Print base class", 2700),
    "malloc.c": ("a small heap allocator for the board's RAM", 8000),
    "keylayouts.h": ("the keyboard layouts: which key code and modifier produce each "
                     "character, for every layout of the Keyboard Layout menu", 62000),
    "HardwareSerial.h": ("the declaration of the hardware UART class", 1400),
    "usb_common.h": ("the USB constants shared by all USB types", 1700),
    "WConstants.h": ("the older name of the core header", 100),
    "Print.cpp": ("print() and println() for numbers and text", 5300),
    "wiring.c": ("the timer set-up, millis(), micros(), delay() and the analog functions",
                 9300),
    "main.cxx": ("the program entry for builds that compile the core as C++ only", 400),
    "Stream.h": ("the Stream base class for objects that can be read from", 1500),
    "usb_private.h": ("the USB type's private definitions: endpoints, buffer sizes and "
                      "vendor and product IDs", 4200),
    "WProgram.h": ("the core header that every sketch includes", 1200),
    "usb_debug_trace.h": ("macros that trace the disk type's USB traffic while debugging",
                          1800),
    "media_sdcard.c": ("the disk type's storage on an SD card", 14000),
    "media_internal.c": ("the disk type's storage in the chip's own flash", 9000),
}
CORE_TYPES = {
    "mirubo": "the shared core of the Mirubo boards",
    "usb_hid": "the keyboard, mouse and joystick USB type",
    "usb_serial": "the serial USB type",
    "usb_midi": "the MIDI USB type",
    "usb_disk_old": "the older version of the disk USB type",
    "usb_hid_old": "the older version of the keyboard and mouse USB type",
    "usb_disk": "the disk and keyboard USB type",
}


def c_source(name, role, target, extra=""):
    base = os.path.basename(name)
    lines = ["%s - stand-in" % base, ""] + wrap(
        "Stand-in for %s. The real file is %s. This stand-in keeps the file's name and a "
        "realistic size; its body is filler that no program needs." % (name, role))
    text = comment_block("c", lines) + "\n"
    if base.endswith(".h"):
        guard = re.sub(r"[^A-Za-z0-9]", "_", base).upper() + "_STANDIN"
        text += "#ifndef %s\n#define %s\n\n#include <stdint.h>\n" % (guard, guard)
        text += extra
        body_target = target - len("\n#endif\n")
        rr = rng_for(name)
        n = 0
        while len(text) < body_target:
            n += 1
            text += "#define %s_STANDIN_%d 0x%04X\n" % (
                re.sub(r"[^A-Za-z0-9]", "_", base.split(".")[0]).upper(), n,
                rr.randint(0, 0xFFFF))
        text += "\n#endif\n"
    else:
        text += "#include <stdint.h>\n" + extra
        text += c_filler(name, target, len(text))
    return text.encode("ascii")


USB_CLASSES = {
    "mirubo": ["usb_serial_class Serial", "usb_keyboard_class Keyboard",
               "usb_mouse_class Mouse", "usb_joystick_class Joystick"],
    "usb_serial": ["usb_serial_class Serial"],
    "usb_hid": ["usb_keyboard_class Keyboard", "usb_mouse_class Mouse",
                "usb_joystick_class Joystick"],
    "usb_hid_old": ["usb_keyboard_class Keyboard", "usb_mouse_class Mouse"],
    "usb_midi": ["usb_midi_class usbMIDI"],
    "usb_disk": ["usb_keyboard_class Keyboard", "usb_disk_class Disk"],
    "usb_disk_old": ["usb_keyboard_class Keyboard", "usb_disk_class Disk"],
}
USB_METHODS = {
    "usb_serial_class": ["void begin(long speed)", "void end()", "int available()",
                         "int read()", "int peek()", "void flush()",
                         "size_t write(uint8_t c)", "uint32_t baud()"],
    "usb_keyboard_class": ["size_t write(uint8_t c)", "void set_modifier(uint8_t m)",
                           "void set_key1(uint8_t k)", "void send_now()",
                           "void press(uint16_t key)", "void release(uint16_t key)",
                           "void releaseAll()"],
    "usb_mouse_class": ["void move(int8_t x, int8_t y, int8_t wheel)",
                        "void click()", "void scroll(int8_t wheel)",
                        "void set_buttons(uint8_t left, uint8_t middle, uint8_t right)"],
    "usb_joystick_class": ["void button(uint8_t num, bool pressed)", "void X(unsigned int v)",
                           "void Y(unsigned int v)", "void Z(unsigned int v)",
                           "void Zrotate(unsigned int v)", "void hat(int angle)",
                           "void useManualSend(bool mode)", "void send_now()"],
    "usb_midi_class": ["void sendNoteOn(uint8_t note, uint8_t velocity, uint8_t channel)",
                       "void sendNoteOff(uint8_t note, uint8_t velocity, uint8_t channel)",
                       "void sendControlChange(uint8_t control, uint8_t value, "
                       "uint8_t channel)", "void sendPitchBend(uint16_t value, uint8_t channel)",
                       "bool read(uint8_t channel)", "uint8_t getType()"],
    "usb_disk_class": ["bool ready()", "uint32_t blocks()", "void eject()"],
}


def core_extra(core, base):
    if base == "usb_api.h":
        text = "\n#ifdef __cplusplus\n"
        seen = []
        for decl in USB_CLASSES[core]:
            cls, obj = decl.split()
            if cls not in seen:
                seen.append(cls)
                text += "\nclass %s {\npublic:\n" % cls
                text += "".join("  %s;\n" % m for m in USB_METHODS[cls])
                text += "};\n"
            text += "extern %s %s;\n" % (cls, obj)
        return text + "\n#endif\n\n"
    if base == "core_id.h":
        return "\n#define CORE_%s 1\n\n" % core.upper()
    if base == "wiring.h":
        return ("\n#define HIGH 0x1\n#define LOW 0x0\n#define INPUT 0\n#define OUTPUT 1\n\n"
                "#ifdef __cplusplus\nextern \"C\" {\n#endif\n"
                "void pinMode(uint8_t pin, uint8_t mode);\n"
                "void digitalWrite(uint8_t pin, uint8_t value);\n"
                "uint8_t digitalRead(uint8_t pin);\n"
                "int analogRead(uint8_t pin);\n"
                "void analogWrite(uint8_t pin, int value);\n"
                "unsigned long millis(void);\nunsigned long micros(void);\n"
                "void delay(unsigned long ms);\n"
                "void delayMicroseconds(unsigned int us);\n"
                "#ifdef __cplusplus\n}\n#endif\n\n")
    if base in ("WProgram.h", "Arduino.h", "WConstants.h"):
        return ("\n#include \"wiring.h\"\n#ifdef __cplusplus\n#include \"usb_api.h\"\n"
                "#include \"HardwareSerial.h\"\n#endif\n\n")
    return ""


def core_file(name):
    core, base = name.split("/")[1:3]
    if base == ".wiring_private.h.swp":
        text = ("Stand-in for a vim swap file of wiring_private.h that was left in "
                "the Mirubo core's folder when the real add-on was packed. Nothing reads "
                "it; the installer copies it like any other core file.\n")
        out = bytearray(b"b0VIM 7.2\x00")
        out += text.encode("ascii")
        out += b"\x00" * (12288 - len(out))
        return bytes(out)
    role, size = CORE_ROLES[base]
    role = "%s, part of %s" % (role, CORE_TYPES[core])
    if core != "mirubo":
        size = int(size * 0.85)
    return c_source(name, role, jitter(name, size, 0.1), core_extra(core, base))


LIB_FILE_ROLES = {
    "DmxSimple": "sends DMX-512 lighting data from any pin",
    "DogLcd": "drives the DOG series of character LCDs over SPI",
    "IRremote": "sends and receives infrared remote control codes",
    "ks0108": "drives graphic LCDs with the KS0108 controller",
    "LedControl": "drives LED matrices and 7-segment displays through MAX7219/MAX7221 chips",
    "LedDisplay": "drives HCMS-29xx dot matrix LED displays",
    "Metro": "runs periodic actions without delay()",
    "MIDI": "reads and writes MIDI messages on a serial port",
    "NewSoftSerial": "adds serial ports on any pair of pins in software",
    "OneWire": "talks to 1-Wire devices such as temperature sensors",
    "PS2Keyboard": "reads a PS/2 keyboard",
    "SoftPWM": "makes PWM on any pin in software",
    "ST7565": "drives graphic LCDs with the ST7565 controller",
    "TinyGPS": "parses NMEA sentences from a GPS receiver",
    "VirtualWire": "sends short messages over cheap 433 MHz radio modules",
    "x10": "sends X10 power line commands through a PL513 or TW523 interface",
    "ArduinoTestSuite": "runs self-tests of the Arduino core on the board",
    "Ethernet": "talks to the W5100 Ethernet chip; this release-specific copy makes it work on the Mirubo boards' SPI pins",
}
LIB_SIZES = {".cpp": 9000, ".h": 3800, ".c": 6000}
SPECIAL_LIB_SIZES = {"Arial14.h": 9500, "SystemFont5x7.h": 5200, "ArduinoIcon.h": 3300,
                     "font5x7.h": 7000, "glcdfont.c": 7800, "IRremote.cpp": 16000,
                     "ks0108.cpp": 13000, "MIDI.cpp": 19000, "w5100.h": 9800,
                     "spi.h": 1500, "ArduinoTestSuite.cpp": 12500,
                     "avr_cpunames.h": 4100, "keylayouts.h": 62000}


def library_of(name):
    parts = name.split("/")
    if name[0].isdigit():
        return parts[2]
    return parts[1]


SKETCH_BODIES = {
    "Blink": ("Turns the board's LED on for one second, then off for one second, again "
              "and again.",
              "const int ledPin = 11;\n\nvoid setup() {\n  pinMode(ledPin, OUTPUT);\n}\n\n"
              "void loop() {\n  digitalWrite(ledPin, HIGH);\n  delay(1000);\n"
              "  digitalWrite(ledPin, LOW);\n  delay(1000);\n}\n"),
    "AnalogReadSerial": ("Reads analog input 0 and prints the value.",
                         "void setup() {\n  Serial.begin(9600);\n}\n\nvoid loop() {\n"
                         "  int sensorValue = analogRead(A0);\n  Serial.println(sensorValue);\n"
                         "  delay(10);\n}\n"),
    "DigitalReadSerial": ("Reads a pushbutton on pin 2 and prints its state.",
                          "const int pushButton = 2;\n\nvoid setup() {\n  Serial.begin(9600);\n"
                          "  pinMode(pushButton, INPUT);\n}\n\nvoid loop() {\n"
                          "  int buttonState = digitalRead(pushButton);\n"
                          "  Serial.println(buttonState);\n  delay(10);\n}\n"),
    "PWM": ("Fades an LED up and down with analogWrite().",
            "const int ledPin = 15;\n\nvoid setup() {\n}\n\nvoid loop() {\n"
            "  for (int level = 0; level < 256; level += 5) {\n"
            "    analogWrite(ledPin, level);\n    delay(30);\n  }\n"
            "  for (int level = 255; level >= 0; level -= 5) {\n"
            "    analogWrite(ledPin, level);\n    delay(30);\n  }\n}\n"),
    "HelloWorld": ("Prints a greeting over the USB serial port once a second.",
                   "void setup() {\n  Serial.begin(9600);\n}\n\nvoid loop() {\n"
                   "  Serial.println(\"Hello World\");\n  delay(1000);\n}\n"),
    "TriangleMove": ("Moves the mouse pointer in a triangle, forever.",
                     "void setup() {\n}\n\nvoid loop() {\n  for (int i = 0; i < 40; i++) {\n"
                     "    Mouse.move(2, -1);\n    delay(25);\n  }\n"
                     "  for (int i = 0; i < 40; i++) {\n    Mouse.move(2, 2);\n    delay(25);\n"
                     "  }\n  for (int i = 0; i < 40; i++) {\n    Mouse.move(-4, 0);\n"
                     "    delay(25);\n  }\n}\n"),
    "Simple": ("Types a line of text with the USB keyboard each time a button on pin 10 is "
               "pressed.",
               "const int buttonPin = 10;\n\nvoid setup() {\n"
               "  pinMode(buttonPin, INPUT_PULLUP);\n}\n\nvoid loop() {\n"
               "  if (digitalRead(buttonPin) == LOW) {\n"
               "    Keyboard.print(\"Hello from the keyboard example\");\n"
               "    delay(500);\n  }\n}\n"),
    "Basic": ("Moves the joystick axes from two potentiometers.",
              "void setup() {\n}\n\nvoid loop() {\n  Joystick.X(analogRead(0));\n"
              "  Joystick.Y(analogRead(1));\n  delay(50);\n}\n"),
}

SKETCH_BODIES.update({
    "UsingVariable": ("Blinks the LED with the on and off times kept in variables.",
                      "const int ledPin = 11;\nint onTime = 200;\nint offTime = 800;\n\n"
                      "void setup() {\n  pinMode(ledPin, OUTPUT);\n}\n\nvoid loop() {\n"
                      "  digitalWrite(ledPin, HIGH);\n  delay(onTime);\n"
                      "  digitalWrite(ledPin, LOW);\n  delay(offTime);\n}\n"),
    "Pushbutton": ("Lights the LED while a pushbutton on pin 7 is pressed.",
                   "const int buttonPin = 7;\nconst int ledPin = 11;\n\nvoid setup() {\n"
                   "  pinMode(buttonPin, INPUT);\n  pinMode(ledPin, OUTPUT);\n}\n\n"
                   "void loop() {\n  digitalWrite(ledPin, digitalRead(buttonPin));\n}\n"),
    "PushbuttonPullup": ("Reads a pushbutton with the pin's own pull-up resistor.",
                         "const int buttonPin = 7;\nconst int ledPin = 11;\n\n"
                         "void setup() {\n  pinMode(buttonPin, INPUT_PULLUP);\n"
                         "  pinMode(ledPin, OUTPUT);\n}\n\nvoid loop() {\n"
                         "  digitalWrite(ledPin, digitalRead(buttonPin) == LOW);\n}\n"),
    "PushbuttonRGBcolor": ("Steps an RGB LED through its colours with each press of a "
                           "button.",
                           "const int buttonPin = 7;\nconst int redPin = 12, greenPin = 15, "
                           "bluePin = 14;\nint colour = 0;\n\nvoid setup() {\n"
                           "  pinMode(buttonPin, INPUT_PULLUP);\n}\n\nvoid loop() {\n"
                           "  if (digitalRead(buttonPin) == LOW) {\n"
                           "    colour = (colour + 1) % 8;\n"
                           "    analogWrite(redPin, (colour & 1) ? 255 : 0);\n"
                           "    analogWrite(greenPin, (colour & 2) ? 255 : 0);\n"
                           "    analogWrite(bluePin, (colour & 4) ? 255 : 0);\n"
                           "    delay(250);\n  }\n}\n"),
    "HelloSerialMonitor": ("Prints a counter to the serial monitor.",
                           "int count = 0;\n\nvoid setup() {\n  Serial.begin(9600);\n}\n\n"
                           "void loop() {\n  Serial.print(\"Hello, count = \");\n"
                           "  Serial.println(count++);\n  delay(1000);\n}\n"),
    "AnalogInput": ("Blinks the LED at a rate set by a potentiometer on analog input 0.",
                    "const int ledPin = 11;\n\nvoid setup() {\n  pinMode(ledPin, OUTPUT);\n"
                    "}\n\nvoid loop() {\n  int wait = analogRead(0);\n"
                    "  digitalWrite(ledPin, HIGH);\n  delay(wait);\n"
                    "  digitalWrite(ledPin, LOW);\n  delay(wait);\n}\n"),
    "AnalogRGBcolor": ("Mixes an RGB LED's colour from three potentiometers.",
                       "const int redPin = 12, greenPin = 15, bluePin = 14;\n\n"
                       "void setup() {\n}\n\nvoid loop() {\n"
                       "  analogWrite(redPin, analogRead(0) / 4);\n"
                       "  analogWrite(greenPin, analogRead(1) / 4);\n"
                       "  analogWrite(bluePin, analogRead(2) / 4);\n  delay(10);\n}\n"),
    "TemperatureNumberOnly": ("Prints the raw reading of a temperature sensor on analog "
                              "input 0.",
                              "void setup() {\n  Serial.begin(38400);\n}\n\nvoid loop() {\n"
                              "  Serial.println(analogRead(0));\n  delay(500);\n}\n"),
    "TemperatureScaled": ("Prints the temperature in degrees from a sensor on analog "
                          "input 0.",
                          "void setup() {\n  Serial.begin(38400);\n}\n\nvoid loop() {\n"
                          "  float celsius = analogRead(0) * 500.0 / 1024.0 - 50.0;\n"
                          "  Serial.print(celsius);\n  Serial.println(\" C\");\n"
                          "  delay(500);\n}\n"),
    "TemperatureScaledMulti": ("Prints the temperatures of three sensors on analog inputs "
                               "0 to 2.",
                               "void setup() {\n  Serial.begin(38400);\n}\n\n"
                               "void loop() {\n  for (int i = 0; i < 3; i++) {\n"
                               "    float celsius = analogRead(i) * 500.0 / 1024.0 - 50.0;\n"
                               "    Serial.print(celsius);\n    Serial.print(\"  \");\n"
                               "  }\n  Serial.println();\n  delay(500);\n}\n"),
    "EchoBoth": ("Echoes what arrives on the USB serial port to the UART, and back.",
                 "void setup() {\n  Serial.begin(9600);\n  Serial1.begin(9600);\n}\n\n"
                 "void loop() {\n  if (Serial.available())\n"
                 "    Serial1.write(Serial.read());\n  if (Serial1.available())\n"
                 "    Serial.write(Serial1.read());\n}\n"),
    "USBtoSerial": ("Turns the board into a USB to serial adapter that follows the baud "
                    "rate the computer asks for.",
                    "unsigned long baud = 9600;\n\nvoid setup() {\n  Serial.begin(baud);\n"
                    "  Serial1.begin(baud);\n}\n\nvoid loop() {\n"
                    "  if (Serial.baud() != baud) {\n    baud = Serial.baud();\n"
                    "    Serial1.begin(baud);\n  }\n  while (Serial.available())\n"
                    "    Serial1.write(Serial.read());\n  while (Serial1.available())\n"
                    "    Serial.write(Serial1.read());\n}\n"),
    "LayoutTest": ("Types every printable character, to check the Keyboard Layout menu's "
                   "choice against the computer's layout.",
                   "void setup() {\n  delay(4000);\n  for (char c = 32; c < 127; c++)\n"
                   "    Keyboard.print(c);\n  Keyboard.println();\n}\n\n"
                   "void loop() {\n}\n"),
    "Complete": ("Uses every joystick control: 32 buttons, six axes and the hat switch, "
                 "sent together.",
                 "void setup() {\n  Joystick.useManualSend(true);\n"
                 "  for (int i = 0; i < 16; i++)\n    pinMode(i, INPUT_PULLUP);\n}\n\n"
                 "void loop() {\n  for (int i = 0; i < 16; i++)\n"
                 "    Joystick.button(i + 1, digitalRead(i) == LOW);\n"
                 "  Joystick.X(analogRead(0));\n  Joystick.Y(analogRead(1));\n"
                 "  Joystick.Z(analogRead(2));\n  Joystick.Zrotate(analogRead(3));\n"
                 "  Joystick.sliderLeft(analogRead(4));\n"
                 "  Joystick.sliderRight(analogRead(5));\n  Joystick.hat(-1);\n"
                 "  Joystick.send_now();\n  delay(5);\n}\n"),
})

# Our own sketch of each library's interface: what its header declares, the
# words its keywords.txt colours, and what its examples do with it.
LIB_API = {
    "DmxSimple": ("DmxSimpleClass", "DmxSimple",
                  ["void usePin(uint8_t pin)", "void maxChannel(int channel)",
                   "void write(int channel, uint8_t value)"],
                  "  DmxSimple.usePin(3);\n  DmxSimple.maxChannel(4);\n",
                  "  for (int level = 0; level < 256; level++) {\n"
                  "    DmxSimple.write(1, level);\n    delay(10);\n  }\n"),
    "DogLcd": ("DogLcd", "lcd(2, 3, 4, 5)",
               ["DogLcd(int si, int clk, int rs, int csb)", "int begin(int model, int contrast)",
                "void clear()", "void home()", "void setCursor(int col, int row)",
                "void noDisplay()", "void display()", "void setContrast(int contrast)",
                "void setBacklight(int value)", "void createChar(int location, uint8_t *map)",
                "size_t write(uint8_t value)"],
               "  lcd.begin(DOG_LCD_M163, 0x28);\n  lcd.print(\"Hello, Mirubo!\");\n",
               "  lcd.setCursor(0, 1);\n  lcd.print(millis() / 1000);\n  delay(200);\n"),
    "IRremote": ("IRrecv", "irrecv(11)",
                 ["IRrecv(int recvpin)", "int decode(decode_results *results)",
                  "void enableIRIn()", "void resume()", "void blink13(int blinkflag)"],
                 "  Serial.begin(9600);\n  irrecv.enableIRIn();\n",
                 "  decode_results results;\n  if (irrecv.decode(&results)) {\n"
                 "    Serial.println(results.value, HEX);\n    irrecv.resume();\n  }\n"),
    "ks0108": ("ks0108", "GLCD",
               ["void Init(boolean invert)", "void ClearScreen(uint8_t color)",
                "void DrawLine(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t color)",
                "void DrawRect(uint8_t x, uint8_t y, uint8_t w, uint8_t h, uint8_t color)",
                "void DrawCircle(uint8_t x, uint8_t y, uint8_t r, uint8_t color)",
                "void DrawBitmap(const uint8_t *bitmap, uint8_t x, uint8_t y, uint8_t color)",
                "void SelectFont(const uint8_t *font, uint8_t color)",
                "void GotoXY(uint8_t x, uint8_t y)", "void Puts(char *str)",
                "void PrintNumber(long n)"],
               "  GLCD.Init(NON_INVERTED);\n  GLCD.ClearScreen(WHITE);\n",
               "  GLCD.DrawCircle(63, 31, 20, BLACK);\n  delay(500);\n"
               "  GLCD.ClearScreen(WHITE);\n  delay(500);\n"),
    "LedControl": ("LedControl", "lc(12, 11, 10, 1)",
                   ["LedControl(int dataPin, int clkPin, int csPin, int numDevices)",
                    "int getDeviceCount()", "void shutdown(int addr, bool status)",
                    "void setScanLimit(int addr, int limit)",
                    "void setIntensity(int addr, int intensity)", "void clearDisplay(int addr)",
                    "void setLed(int addr, int row, int col, boolean state)",
                    "void setRow(int addr, int row, uint8_t value)",
                    "void setColumn(int addr, int col, uint8_t value)",
                    "void setDigit(int addr, int digit, uint8_t value, boolean dp)",
                    "void setChar(int addr, int digit, char value, boolean dp)"],
                   "  lc.shutdown(0, false);\n  lc.setIntensity(0, 8);\n  lc.clearDisplay(0);\n",
                   "  for (int row = 0; row < 8; row++) {\n    lc.setRow(0, row, 0xFF);\n"
                   "    delay(100);\n    lc.setRow(0, row, 0);\n  }\n"),
    "LedDisplay": ("LedDisplay", "display(0, 1, 2, 3, 4, 8)",
                   ["LedDisplay(uint8_t dataPin, uint8_t registerSelect, uint8_t clockPin, "
                    "uint8_t chipEnable, uint8_t resetPin, uint8_t displayLength)",
                    "void begin()", "void clear()", "void home()",
                    "void setCursor(int position)", "void scroll(int direction)",
                    "void setString(const char *text)", "void setBrightness(uint8_t level)",
                    "size_t write(uint8_t c)"],
                   "  display.begin();\n  display.setBrightness(15);\n",
                   "  display.home();\n  display.print(millis() / 100);\n  delay(100);\n"),
    "Metro": ("Metro", "blink(250)",
              ["Metro(unsigned long interval)", "void interval(unsigned long interval)",
               "uint8_t check()", "void reset()"],
              "  pinMode(11, OUTPUT);\n",
              "  if (blink.check() == 1) {\n    digitalWrite(11, !digitalRead(11));\n  }\n"),
    "MIDI": ("MIDI_Class", "MIDI",
             ["void begin(uint8_t inChannel)", "bool read()",
              "void sendNoteOn(uint8_t note, uint8_t velocity, uint8_t channel)",
              "void sendNoteOff(uint8_t note, uint8_t velocity, uint8_t channel)",
              "void sendControlChange(uint8_t number, uint8_t value, uint8_t channel)",
              "void sendProgramChange(uint8_t number, uint8_t channel)",
              "void sendPitchBend(int value, uint8_t channel)", "uint8_t getType()",
              "uint8_t getData1()", "uint8_t getData2()"],
             "  MIDI.begin(1);\n",
             "  MIDI.sendNoteOn(60, 127, 1);\n  delay(500);\n"
             "  MIDI.sendNoteOff(60, 0, 1);\n  delay(500);\n"),
    "NewSoftSerial": ("NewSoftSerial", "gps(2, 3)",
                      ["NewSoftSerial(uint8_t receivePin, uint8_t transmitPin)",
                       "void begin(long speed)", "bool active()", "bool overflow()",
                       "int available()", "int read()", "void flush()",
                       "size_t write(uint8_t byte)"],
                      "  Serial.begin(9600);\n  gps.begin(4800);\n",
                      "  while (gps.available())\n    Serial.print((char)gps.read());\n"),
    "OneWire": ("OneWire", "ds(10)",
                ["OneWire(uint8_t pin)", "uint8_t reset()", "void select(uint8_t rom[8])",
                 "void skip()", "void write(uint8_t v, uint8_t power)", "uint8_t read()",
                 "void depower()", "uint8_t search(uint8_t *newAddr)", "void reset_search()",
                 "static uint8_t crc8(uint8_t *addr, uint8_t len)"],
                "  Serial.begin(9600);\n",
                "  uint8_t addr[8];\n  if (!ds.search(addr)) {\n    ds.reset_search();\n"
                "    delay(250);\n    return;\n  }\n  for (int i = 0; i < 8; i++)\n"
                "    Serial.print(addr[i], HEX);\n  Serial.println();\n"),
    "PS2Keyboard": ("PS2Keyboard", "keyboard",
                    ["void begin(uint8_t dataPin, uint8_t irqPin)", "bool available()",
                     "int read()"],
                    "  keyboard.begin(8, 5);\n  Serial.begin(9600);\n",
                    "  if (keyboard.available()) {\n    char c = keyboard.read();\n"
                    "    Serial.print(c);\n  }\n"),
    "SoftPWM": ("SoftPWMClass", "SoftPWM",
                ["void SoftPWMBegin()", "void SoftPWMSet(int8_t pin, uint8_t value)",
                 "void SoftPWMSetPercent(int8_t pin, uint8_t percent)",
                 "void SoftPWMSetFadeTime(int8_t pin, uint16_t fadeUpTime, "
                 "uint16_t fadeDownTime)", "void SoftPWMEnd(int8_t pin)"],
                "  SoftPWMBegin();\n  SoftPWMSetFadeTime(13, 1000, 1000);\n",
                "  SoftPWMSet(13, 255);\n  delay(1000);\n  SoftPWMSet(13, 0);\n"
                "  delay(1000);\n"),
    "ST7565": ("ST7565", "glcd(9, 8, 7, 6, 5)",
               ["ST7565(int8_t sid, int8_t sclk, int8_t a0, int8_t rst, int8_t cs)",
                "void begin(uint8_t contrast)", "void clear()", "void display()",
                "void setpixel(uint8_t x, uint8_t y, uint8_t color)",
                "void drawline(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t color)",
                "void drawrect(uint8_t x, uint8_t y, uint8_t w, uint8_t h, uint8_t color)",
                "void drawcircle(uint8_t x0, uint8_t y0, uint8_t r, uint8_t color)",
                "void drawstring(uint8_t x, uint8_t line, char *c)"],
               "  glcd.begin(0x18);\n  glcd.clear();\n",
               "  glcd.drawcircle(64, 32, 20, BLACK);\n  glcd.display();\n  delay(500);\n"),
    "TinyGPS": ("TinyGPS", "gps",
                ["bool encode(char c)", "void get_position(long *latitude, long *longitude, "
                 "unsigned long *fix_age)", "void get_datetime(unsigned long *date, "
                 "unsigned long *time, unsigned long *age)", "long altitude()",
                 "unsigned long course()", "unsigned long speed()",
                 "void f_get_position(float *latitude, float *longitude, "
                 "unsigned long *fix_age)", "float f_speed_kmph()"],
                "  Serial.begin(115200);\n  Serial1.begin(4800);\n",
                "  while (Serial1.available()) {\n    if (gps.encode(Serial1.read())) {\n"
                "      long lat, lon;\n      unsigned long age;\n"
                "      gps.get_position(&lat, &lon, &age);\n      Serial.print(lat);\n"
                "      Serial.print(\", \");\n      Serial.println(lon);\n    }\n  }\n"),
    "VirtualWire": (None, None,
                    ["void vw_set_tx_pin(uint8_t pin)", "void vw_set_rx_pin(uint8_t pin)",
                     "void vw_setup(uint16_t speed)", "void vw_rx_start()",
                     "uint8_t vw_send(uint8_t *buf, uint8_t len)", "void vw_wait_tx()",
                     "uint8_t vw_have_message()",
                     "uint8_t vw_get_message(uint8_t *buf, uint8_t *len)"],
                    "  vw_set_tx_pin(12);\n  vw_setup(2000);\n",
                    "  const char *msg = \"hello\";\n  vw_send((uint8_t *)msg, strlen(msg));\n"
                    "  vw_wait_tx();\n  delay(200);\n"),
    "x10": ("x10", "house(2, 3, 4)",
            ["x10(int zeroCrossingPin, int dataPin, int rptPin)",
             "void write(byte houseCode, byte numberCode, int numRepeats)",
             "void debug()"],
            "",
            "  house.write(HOUSE_A, UNIT_1, 1);\n  house.write(HOUSE_A, ON, 1);\n"
            "  delay(2000);\n  house.write(HOUSE_A, UNIT_1, 1);\n"
            "  house.write(HOUSE_A, OFF, 1);\n  delay(2000);\n"),
}


def library_header_decls(lib):
    cls, obj, methods, _, _ = LIB_API[lib]
    if cls is None:
        return "\n" + "".join("%s;\n" % m for m in methods) + "\n"
    text = "\nclass %s {\npublic:\n" % cls
    text += "".join("  %s;\n" % m for m in methods)
    text += "};\n"
    if obj and "(" not in obj and obj[0].isupper():
        text += "\nextern %s %s;\n" % (cls, obj)
    return text + "\n"


def library_keywords(lib):
    cls, obj, methods, _, _ = LIB_API[lib]
    words = []
    for m in methods:
        w = re.match(r"^(?:static\s+)?(?:[\w\*]+\s+\**)?(\w+)\(", m)
        if w and w.group(1) not in words and w.group(1) != cls:
            words.append(w.group(1))
    text = comment_block("hash", ["Syntax colouring map for %s" % lib]) + "\n"
    text += comment_block("hash", ["Datatypes (KEYWORD1)"])
    text += "%s\tKEYWORD1\n" % (cls or lib)
    if obj and "(" not in obj and obj != cls:
        text += "%s\tKEYWORD1\n" % obj
    text += "\n" + comment_block("hash", ["Methods and functions (KEYWORD2)"])
    text += "".join("%s\tKEYWORD2\n" % w for w in words)
    return text.encode("ascii")


def library_sketch_body(lib, name):
    cls, obj, _, setup, loop = LIB_API[lib]
    decl = ""
    if cls and obj and not (obj[0].isupper() and "(" not in obj):
        decl = "%s %s;\n\n" % (cls, obj)
    return decl + "void setup() {\n%s}\n\nvoid loop() {\n%s}\n" % (setup, loop)


def sketch_source(name):
    s = os.path.basename(name).rsplit(".", 1)[0]
    where = os.path.dirname(os.path.dirname(name))
    if s in SKETCH_BODIES and not name.startswith("libraries/"):
        purpose, body = SKETCH_BODIES[s]
        include = ""
    else:
        lib = None
        if name.startswith("libraries/") or "/libraries/" in name:
            lib = library_of(name)
        if lib in LIB_API:
            purpose = ("An example of the %s library, which %s." % (lib, LIB_FILE_ROLES[lib]))
            include = "#include <%s.h>\n\n" % lib
            head = comment_block("c", ["%s" % s, ""] + wrap(purpose) + [""] + wrap(
                "Stand-in example written for this payload; the real sketch of this name "
                "shows more of the library."))
            return (head + "\n" + include + library_sketch_body(lib, name)).encode("ascii")
        if lib:
            purpose = ("An example of the %s library, which %s." % (lib, LIB_FILE_ROLES[lib]))
            include = "#include <%s.h>\n\n" % lib
        else:
            purpose = "An example sketch for the Mirubo boards (%s)." % where
            include = ""
        r = rng_for(name)
        pin = r.choice([6, 9, 11, 13, 15, 20])
        interval = r.choice([100, 250, 500, 1000])
        body = ("const int ledPin = %d;\nunsigned long last = 0;\n\nvoid setup() {\n"
                "  Serial.begin(9600);\n  pinMode(ledPin, OUTPUT);\n}\n\nvoid loop() {\n"
                "  if (millis() - last >= %d) {\n    last = millis();\n"
                "    digitalWrite(ledPin, !digitalRead(ledPin));\n"
                "    Serial.println(\"%s\");\n  }\n}\n" % (pin, interval, s))
    head = comment_block("c", ["%s" % s, ""] + wrap(purpose) + [""] + wrap(
        "Stand-in example written for this payload; the real sketch of this name does "
        "the same kind of thing in more detail."))
    return (head + "\n" + include + body).encode("ascii")


def plain_text_file(name, what, body):
    """A short text file: what the real one holds, then a few lines of our own."""
    text = "\n".join(wrap("Stand-in for %s. %s" % (name, what), 72)) + "\n\n"
    for para in body:
        text += (para if "\n" in para else "\n".join(wrap(para, 72))) + "\n\n"
    return text.encode("ascii")


INSTALL_NOTE = ("To use the library, copy its folder into the libraries folder of the "
                "Arduino folder (the Mirubo installer does this when the library is "
                "checked), restart the IDE and pick its examples from File, Examples.")
TEXT_FILES = {
    "LICENSE.txt": ("The real file holds the IRremote library's license terms.",
                    ["The library is distributed under its authors' open source license; "
                     "read the real file for the exact terms before you pass it on."]),
    "LICENSE": ("The real file holds the VirtualWire library's license terms.",
                ["The library is distributed under its author's open source license; read "
                 "the real file for the exact terms before you pass it on."]),
    "CHANGES": ("The real file lists the changes of each VirtualWire release.",
                ["1.x: the release carried here, with the timer set-up that the Mirubo "
                 "boards need.",
                 "Earlier releases: see the real file."]),
    "MANIFEST": ("The real file lists the files of the VirtualWire distribution.",
                 ["CHANGES\nLICENSE\nMANIFEST\nREADME\nVirtualWire.cpp\nVirtualWire.h\n"
                  "keywords.txt\nexamples/client/client.pde\nexamples/receiver/receiver.pde\n"
                  "examples/server/server.pde\nexamples/transmitter/transmitter.pde"]),
    "README": ("The real file introduces the VirtualWire library.",
               ["VirtualWire sends short messages between boards over cheap radio modules. "
                "Connect the transmitter's data input to pin 12 and the receiver's data "
                "output to pin 11, or choose other pins with vw_set_tx_pin() and "
                "vw_set_rx_pin().", INSTALL_NOTE]),
    "changelog.txt": ("The real file lists the changes of each SoftPWM release.",
                      ["1.0: the release carried here, with fading and the timer set-up "
                       "for the Mirubo boards.", "Earlier releases: see the real file."]),
    "Readme.txt": ("The real file explains the glcdBitmap tool.",
                   ["glcdBitmap is a Processing sketch. Put a black and white picture into "
                    "its data folder, run the sketch, and it prints the bytes of a header "
                    "file that the ks0108 library's DrawBitmap() can show."]),
    "release notes.txt": ("The real file lists the changes of each DmxSimple release.",
                          ["v3: the release carried here, which runs on the Mirubo boards "
                           "at 16 MHz.", "Earlier releases: see the real file."]),
}


def library_file(name):
    base = os.path.basename(name)
    lib = library_of(name)
    role = LIB_FILE_ROLES[lib]
    ext = os.path.splitext(base)[1]
    if base.endswith(".pde") or base.endswith(".ino"):
        if "/Processing/" in name:
            return processing_sketch(name)
        return sketch_source(name)
    if base == "keywords.txt":
        return library_keywords(lib)
    if ext in (".cpp", ".h", ".c"):
        size = SPECIAL_LIB_SIZES.get(base, LIB_SIZES[ext])
        extra = ""
        if lib in LIB_API and base == lib + ".h":
            extra = library_header_decls(lib)
        return c_source(name, "part of the %s library, which %s" % (lib, role),
                        jitter(name, size, 0.12), extra)
    if base == "version 2.3":
        return b""
    if ext == ".jpg":
        return jpeg_placeholder(name, jitter(name, 14000, 0.3))
    if ext == ".gif":
        return gif_placeholder(name)
    if ext == ".pdf":
        return pdf_placeholder(name, "the Metro library's manual")
    if ext == ".bmp":
        return bmp_icon()
    if ext == ".css":
        return (comment_block("c", wrap("Stand-in style sheet for the LedControl "
                                        "library's documentation pages.")) +
                "body { font-family: sans-serif; margin: 2em; color: #222; }\n"
                "h1, h2 { color: #2a5d8f; }\n"
                "pre, code { background: #f2f2f2; padding: 0.2em; }\n"
                "table { border-collapse: collapse; }\n"
                "td, th { border: 1px solid #999; padding: 0.3em 0.6em; }\n").encode("ascii")
    if ext == ".html":
        return html_doc(name).encode("ascii")
    if base == "readme.txt":
        what = "The real file explains how to install and wire up the %s library." % lib
        if "/examples/" in name:
            what = "The real file explains the examples of the %s library." % lib
        return plain_text_file(name, what, [
            "The %s library %s." % (lib, role), INSTALL_NOTE])
    if base not in TEXT_FILES:
        raise AssertionError("no content for " + name)
    what, body = TEXT_FILES[base]
    return plain_text_file(name, what, body)


def processing_sketch(name):
    text = comment_block("c", ["glcdBitmap - stand-in", ""] + wrap(
        "Stand-in for the Processing sketch that converts a picture into a C header for "
        "the ks0108 library. It reads data/ArduinoIcon.bmp and prints the bytes of its "
        "columns; the real sketch writes the header file."))
    text += ("\nPImage img;\n\nvoid setup() {\n  img = loadImage(\"ArduinoIcon.bmp\");\n"
             "  img.loadPixels();\n  for (int page = 0; page < img.height / 8; page++) {\n"
             "    for (int x = 0; x < img.width; x++) {\n      int b = 0;\n"
             "      for (int bit = 0; bit < 8; bit++) {\n"
             "        color c = img.pixels[(page * 8 + bit) * img.width + x];\n"
             "        if (brightness(c) < 128) b |= 1 << bit;\n      }\n"
             "      print(\"0x\" + hex(b, 2) + \", \");\n    }\n    println();\n  }\n"
             "  exit();\n}\n")
    return text.encode("ascii")


def html_doc(name):
    paras = wrap("Stand-in for the LedControl library's documentation page. The real page "
                 "explains how to wire MAX7219 and MAX7221 chips to LED matrices and 7-segment "
                 "displays and describes every function of the library.", 1000)
    body = "".join("<p>%s</p>\n" % p for p in paras)
    sections = ["Wiring", "Initialising the chips", "Setting LEDs, rows and columns",
                "Digits on 7-segment displays", "Power saving and brightness"]
    for s in sections:
        body += ("<h2>%s</h2>\n<p>The real page describes this topic here, with "
                 "pictures of the wiring.</p>\n" % s)
    return ("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html>\n<head>\n"
            "<title>LedControl (stand-in)</title>\n"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"lc.css\">\n</head>\n<body>\n"
            "<h1>LedControl</h1>\n%s<p><img src=\"ledmatrix.gif\" alt=\"LED matrix\"> "
            "<img src=\"led_r_c_matrix.gif\" alt=\"rows and columns\"></p>\n"
            "</body>\n</html>\n" % body)


def jpeg_placeholder(name, size):
    text = ("Stand-in for the photo %s of the LedControl documentation. Not a real JPEG "
            "image: only the start-of-image marker, this comment and the end-of-image "
            "marker." % os.path.basename(name)).encode("ascii")
    com = b"\xFF\xFE" + struct.pack(">H", len(text) + 2) + text
    app0 = b"\xFF\xE0" + struct.pack(">H", 16) + b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    pad_len = size - (2 + len(app0) + len(com) + 2)
    pads = b""
    while pad_len > 4:
        n = min(pad_len - 4, 65533)
        pads += b"\xFF\xFE" + struct.pack(">H", n + 2) + (b"." * n)
        pad_len -= n + 4
    data = b"\xFF\xD8" + app0 + com + pads + b"\xFF\xD9"
    return data


def gif_placeholder(name):
    text = ("Stand-in for the drawing %s of the LedControl documentation: a tiny 8x8 "
            "picture of an LED matrix." % os.path.basename(name)).encode("ascii")
    w = h = 8
    # Two colours; an LED matrix pattern (diagonal LEDs on).
    pixels = [1 if (x == y or x + y == 7) else 0 for y in range(h) for x in range(w)]
    lzw = gif_lzw(pixels, 2)
    out = bytearray(b"GIF89a" + struct.pack("<HH", w, h) + bytes([0x80, 0, 0]))
    out += bytes([0x20, 0x20, 0x20, 0xFF, 0x30, 0x20])  # dark board, red LEDs
    out += b"\x21\xFE"
    for i in range(0, len(text), 255):
        chunk = text[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    out += b"\x00"
    out += b"\x2C" + struct.pack("<HHHH", 0, 0, w, h) + b"\x00"
    out += bytes([2])
    for i in range(0, len(lzw), 255):
        chunk = lzw[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    out += b"\x00\x3B"
    return bytes(out)


def gif_lzw(pixels, min_code_size):
    """Uncompressed LZW: a clear code before the table would grow past its width."""
    clear = 1 << min_code_size
    eoi = clear + 1
    width = min_code_size + 1
    codes = []
    # Emit a clear code every (2^width - eoi - 2) pixels so the code width never grows.
    per_run = (1 << width) - eoi - 2
    for i in range(0, len(pixels), max(per_run, 1)):
        codes.append(clear)
        codes.extend(pixels[i:i + per_run])
    codes.append(eoi)
    out = bytearray()
    acc = bits = 0
    for c in codes:
        acc |= c << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)


def pdf_placeholder(name, what):
    lines = ["Stand-in for %s" % os.path.basename(name), "",
             "The real file is %s." % what,
             "This one-page PDF written for the payload keeps its place."]
    stream = "BT /F1 12 Tf 72 720 Td 16 TL\n"
    for l in lines:
        stream += "(%s) Tj T*\n" % l.replace("(", "\\(").replace(")", "\\)")
    stream += "ET\n"
    objs = [
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
        "/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length %d >>\nstream\n%sendstream" % (len(stream), stream),
    ]
    out = "%PDF-1.4\n"
    offsets = []
    for i, o in enumerate(objs):
        offsets.append(len(out))
        out += "%d 0 obj\n%s\nendobj\n" % (i + 1, o)
    xref = len(out)
    out += "xref\n0 %d\n0000000000 65535 f \n" % (len(objs) + 1)
    for off in offsets:
        out += "%010d 00000 n \n" % off
    out += "trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objs) + 1, xref)
    return out.encode("ascii")


def bmp_icon():
    """A real 32x32 24-bit BMP: a simple board icon for the glcdBitmap example."""
    w = h = 32
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            on = (4 <= x < 28 and 8 <= y < 24) and not (8 <= x < 24 and 12 <= y < 20)
            on = on or (12 <= x < 20 and 14 <= y < 18)
            row += b"\x00\x00\x00" if on else b"\xFF\xFF\xFF"
        rows.append(bytes(row))
    pixels = b"".join(reversed(rows))  # bottom-up
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    filehdr = b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 54)
    return filehdr + header + pixels


# ---------------------------------------------------------------------------
# Library descriptions, shown on the library page below the picture. Each must fit
# the box it gets there: 244 pixels wide, 170 pixels high less the picture's height
# (60 beside the tallest pictures), in 14-pixel Helvetica; the library page test
# measures them.

DESCRIPTIONS = {
    "DmxSimple": (
        "DmxSimple sends DMX-512, the control signal of stage lighting, from any digital "
        "pin through an RS-485 driver chip. Give each channel a level from 0 to 255 and "
        "the library keeps refreshing the lights in the background."),
    "DogLcd": (
        "DogLcd drives the small DOG character LCDs over SPI: text, cursor and contrast."),
    "IRremote": (
        "IRremote decodes the buttons of infrared remote controls and sends codes through"
        " an IR LED."),
    "ks0108": (
        "ks0108 draws lines, shapes, bitmaps and text on 128x64 graphic LCDs."),
    "LedControl": (
        "LedControl drives LED matrices and 7-segment digits through MAX7219 chips."),
    "LedDisplay": (
        "LedDisplay prints and scrolls text on HCMS-29xx dot matrix LED displays and sets"
        " their brightness."),
    "Metro": (
        "Metro runs actions at regular intervals without stopping the sketch with "
        "delay(). Give it an interval in milliseconds and ask it in loop() whether the "
        "time has come, so the sketch stays free to read buttons and sensors in between."),
    "MIDI": (
        "MIDI reads and writes MIDI messages on a serial port, for instruments and "
        "synthesizers with a 5-pin MIDI connector: notes, control changes, pitch bend and"
        " more. For MIDI over the USB cable itself, choose the MIDI USB type instead."),
    "NewSoftSerial": (
        "NewSoftSerial adds serial ports on other digital pins, in software, for GPS "
        "receivers, serial LCDs and other devices when the hardware serial port is taken."
        " Only one of these ports receives at a time."),
    "OneWire": (
        "OneWire talks to 1-Wire devices, such as DS18B20 temperature sensors, on one "
        "pin."),
    "PS2Keyboard": (
        "PS2Keyboard reads a PS/2 keyboard on two pins and turns key presses into "
        "characters."),
    "SoftPWM": (
        "SoftPWM makes PWM on any digital pin, in software, to dim more LEDs than the "
        "board has PWM pins. Each pin gets a level from 0 to 255 and can fade up and down"
        " over a time you choose. Its low frequency suits LEDs, not motors."),
    "ST7565": (
        "ST7565 draws pixels, lines, shapes and text on 128x64 LCDs with the ST7565 "
        "controller."),
    "TinyGPS": (
        "TinyGPS reads position, speed, date and time from a GPS receiver's NMEA text."),
    "VirtualWire": (
        "VirtualWire sends short messages with a checksum over cheap 433 MHz radio "
        "modules, so they arrive intact or not at all."),
    "x10": (
        "x10 switches and dims lamps over the power line through a PL513 or TW523 "
        "interface."),
}


def description(lib):
    # One line per paragraph: the library page wraps the text itself.
    text = DESCRIPTIONS[lib]
    return ("\n\n".join(" ".join(p.split()) for p in text.split("\n\n")) + "\n").encode("ascii")


# ---------------------------------------------------------------------------
# Pictures: a tiny raster canvas and a PNG writer

class Canvas:
    def __init__(self, w, h, bg=(255, 255, 255, 255)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            if len(c) == 3:
                c = (c[0], c[1], c[2], 255)
            self.px[y * self.w + x] = list(c)

    def rect(self, x0, y0, x1, y1, c):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c, t=1):
        self.rect(x0, y0, x1, y0 + t, c)
        self.rect(x0, y1 - t, x1, y1, c)
        self.rect(x0, y0, x0 + t, y1, c)
        self.rect(x1 - t, y0, x1, y1, c)

    def rrect(self, x0, y0, x1, y1, r, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                cx = min(max(x, x0 + r), x1 - 1 - r)
                cy = min(max(y, y0 + r), y1 - 1 - r)
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r0, r1, c):
        for y in range(int(cy - r1) - 1, int(cy + r1) + 2):
            for x in range(int(cx - r1) - 1, int(cx + r1) + 2):
                d = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2
                if r0 * r0 <= d <= r1 * r1:
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c, t=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n
            y = y0 + (y1 - y0) * i / n
            if t <= 1:
                self.put(int(round(x)), int(round(y)), c)
            else:
                self.disc(x, y, t / 2.0, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(round(xs[i])), int(round(xs[i + 1]))):
                    self.put(x, y, c)

    def vgradient(self, x0, y0, x1, y1, c0, c1):
        for y in range(y0, y1):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            c = tuple(int(round(c0[i] + (c1[i] - c0[i]) * t)) for i in range(3))
            self.rect(x0, y, x1, y + 1, c)


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def encode_png(canvas, colour_type):
    """8-bit, non-interlaced, filter 0 rows; no tRNS chunk."""
    w, h = canvas.w, canvas.h
    raw = bytearray()
    palette = None
    if colour_type == 3:
        colours = {}
        for p in canvas.px:
            colours.setdefault(tuple(p[:3]), len(colours))
        assert len(colours) <= 256, "palette picture has %d colours" % len(colours)
        palette = b"".join(bytes(c) for c in colours)
    for y in range(h):
        raw.append(0)
        row = canvas.px[y * w:(y + 1) * w]
        if colour_type == 2:
            for p in row:
                raw += bytes(p[:3])
        elif colour_type == 6:
            for p in row:
                raw += bytes(p)
        else:
            for p in row:
                raw.append(colours[tuple(p[:3])])
    out = b"\x89PNG\r\n\x1a\n"
    out += png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0))
    if palette is not None:
        out += png_chunk(b"PLTE", palette)
    out += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    out += png_chunk(b"IEND", b"")
    return out


# Colours
PCB = (22, 110, 60)
PCB_DARK = (14, 78, 42)
PCB_LIGHT = (46, 140, 82)
GOLD = (214, 176, 70)
CHIP = (34, 34, 38)
CHIP_EDGE = (70, 70, 76)
SILVER = (196, 200, 206)
SILVER_DARK = (130, 134, 140)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
LCD_GREEN = (150, 190, 60)
LCD_DARK = (40, 60, 20)
LED_RED = (230, 40, 30)


def draw_board(c, x, y, w, h, usb_left=True, scale=1.0):
    """A small USB development board seen from above."""
    r = max(2, int(4 * scale))
    c.rrect(x, y, x + w, y + h, r, PCB_DARK)
    c.rrect(x + 1, y + 1, x + w - 1, y + h - 1, r, PCB)
    pin = max(2, int(3 * scale))
    step = max(4, int(round(w / 22.0)))
    n = (w - 2 * step) // step
    for i in range(n):
        px = x + step + i * step + step // 2
        for py in (y + pin + 2, y + h - pin - 3):
            c.disc(px, py, pin, GOLD)
            c.disc(px, py, pin / 2.0, PCB_DARK)
    uw, uh = int(w * 0.14), int(h * 0.42)
    ux = x - int(uw * 0.35) if usb_left else x + w - uw + int(uw * 0.35)
    uy = y + (h - uh) // 2
    c.rect(ux, uy, ux + uw, uy + uh, SILVER_DARK)
    c.rect(ux + 1, uy + 1, ux + uw - 1, uy + uh - 1, SILVER)
    c.rect(ux + uw // 4, uy + uh // 3, ux + uw * 3 // 4, uy + uh * 2 // 3, SILVER_DARK)
    cw, ch = int(w * 0.22), int(h * 0.4)
    cx, cy = x + int(w * 0.45), y + (h - ch) // 2
    for i in range(6):
        ly = cy + 2 + i * (ch - 4) // 5
        c.rect(cx - 3, ly, cx + cw + 3, ly + max(1, int(scale)), SILVER)
    c.rect(cx, cy, cx + cw, cy + ch, CHIP)
    c.frame(cx, cy, cx + cw, cy + ch, CHIP_EDGE)
    c.disc(cx + 4 * scale, cy + 4 * scale, 1.5 * scale, CHIP_EDGE)
    c.rect(x + int(w * 0.78), y + int(h * 0.38), x + int(w * 0.86), y + int(h * 0.62), (230, 230, 230))
    c.disc(x + int(w * 0.82), y + int(h * 0.5), max(1.5, 2.5 * scale), (40, 40, 40))
    c.rect(x + int(w * 0.30), y + int(h * 0.30), x + int(w * 0.35), y + int(h * 0.42), LED_RED)
    c.rect(x + int(w * 0.30), y + int(h * 0.58), x + int(w * 0.38), y + int(h * 0.70), (120, 90, 40))


def picture_mirubo_icon():
    # The transparent background is stored as white with alpha 0, and a soft
    # shadow is half transparent, so the picture exercises real alpha.
    c = Canvas(100, 60, (255, 255, 255, 0))
    c.rrect(20, 44, 94, 52, 4, (0, 0, 0, 64))
    draw_board(c, 16, 12, 76, 36, True, 0.8)
    return encode_png(c, 6)


def picture_mirubo_main():
    c = Canvas(320, 113)
    c.vgradient(0, 0, 320, 113, (250, 250, 252), (214, 222, 232))
    c.rrect(46, 88, 300, 100, 6, (190, 196, 206))  # shadow
    draw_board(c, 40, 24, 256, 68, True, 2.2)
    return encode_png(c, 2)


def picture_screenshot():
    c = Canvas(144, 312, (212, 208, 200, 255))
    c.rect(0, 0, 144, 14, (10, 36, 106))
    c.vgradient(0, 0, 144, 14, (10, 36, 106), (166, 202, 240))
    for i, x in enumerate((128, 118, 108)):
        c.rect(x, 3, x + 8, 11, (212, 208, 200))
    c.rect(0, 14, 144, 24, (236, 233, 216))
    for i in range(5):
        c.rect(3 + i * 14, 16, 3 + i * 14 + 10, 22, (150, 150, 150))
    c.rect(0, 24, 144, 44, (0, 102, 102))
    for i in range(6):
        c.disc(12 + i * 20, 34, 7, (0, 153, 153))
        c.disc(12 + i * 20, 34, 3, (230, 245, 245))
    c.rect(0, 44, 144, 54, (0, 80, 80))
    c.rect(4, 46, 40, 54, (240, 240, 240))
    c.rect(0, 54, 144, 232, WHITE)
    r = rng_for("screenshot")
    y = 58
    while y < 226:
        indent = r.choice([0, 0, 8, 8, 16])
        length = r.randint(20, 110)
        colour = r.choice([(204, 102, 0), (0, 102, 153), (120, 120, 120), (30, 30, 30),
                           (30, 30, 30)])
        if r.random() < 0.15:
            y += 5
            continue
        c.rect(6 + indent, y, min(138, 6 + indent + length), y + 3, colour)
        y += 6
    c.rect(0, 232, 144, 244, (0, 102, 102))
    c.rect(4, 236, 90, 240, (240, 240, 240))
    c.rect(0, 244, 144, 312, (0, 0, 0))
    y = 248
    for length in (100, 70, 120, 40, 90, 60, 110, 30, 80, 50):
        if y > 304:
            break
        c.rect(4, y, 4 + length, y + 3, (200, 200, 200) if length % 20 else (255, 200, 60))
        y += 6
    c.frame(0, 0, 144, 312, (64, 64, 64))
    return encode_png(c, 2)


def picture_final():
    c = Canvas(490, 242)
    c.vgradient(0, 0, 490, 242, (255, 255, 255), (226, 236, 228))
    c.rrect(38, 160, 290, 172, 6, (200, 210, 204))
    draw_board(c, 30, 86, 256, 68, True, 2.2)
    # USB cable leaving the board
    c.rect(0, 108, 26, 132, (60, 60, 64))
    c.disc(380, 118, 70, (30, 150, 70))
    c.ring(380, 118, 66, 70, (20, 110, 50))
    c.line(345, 120, 372, 148, WHITE, 14)
    c.line(372, 148, 418, 88, WHITE, 14)
    return encode_png(c, 2)


def lib_ks0108():
    c = Canvas(220, 110, (255, 255, 255, 255))
    c.rect(0, 0, 220, 110, PCB)
    for i in range(20):
        c.disc(20 + i * 9.5, 7, 2.5, GOLD)
    c.rect(10, 16, 210, 104, (30, 30, 30))
    c.rect(18, 22, 202, 98, LCD_GREEN)
    # a picture on the 128x64-ish screen: a frame, a circle and some "text"
    c.frame(26, 28, 194, 92, LCD_DARK)
    c.ring(70, 60, 18, 21, LCD_DARK)
    c.line(100, 84, 140, 40, LCD_DARK, 2)
    c.line(140, 40, 180, 84, LCD_DARK, 2)
    for i in range(6):
        c.rect(100 + i * 14, 32, 110 + i * 14, 36, LCD_DARK)
    return encode_png(c, 3)


def lib_doglcd():
    c = Canvas(190, 96, (255, 255, 255, 255))
    c.rect(10, 10, 180, 86, (50, 50, 55))
    c.rect(16, 18, 174, 78, (240, 200, 40))
    for row in range(3):
        for col in range(16):
            x, y = 20 + col * 9.6, 22 + row * 18
            r = rng_for("dog%d%d" % (row, col))
            if r.random() < 0.7:
                for yy in range(7):
                    for xx in range(5):
                        if r.random() < 0.45:
                            c.rect(int(x) + xx, int(y) + yy * 2, int(x) + xx + 1,
                                   int(y) + yy * 2 + 2, (60, 50, 10))
    for i in range(12):
        c.rect(30 + i * 11, 86, 34 + i * 11, 96, SILVER)
    return encode_png(c, 3)


def lib_irremote():
    c = Canvas(170, 100, (0, 0, 0, 0))
    # IR receiver module: black body with a dome and three legs
    c.rect(16, 20, 52, 56, (30, 30, 34))
    c.disc(34, 38, 13, (60, 60, 70))
    c.disc(30, 34, 4, (120, 120, 130))
    for i in range(3):
        c.rect(23 + i * 10, 56, 27 + i * 10, 96, SILVER)
    # remote control with its IR LED at the top
    c.rrect(110, 6, 160, 96, 10, (50, 50, 56))
    c.disc(135, 14, 4, LED_RED)
    for row in range(5):
        for col in range(3):
            c.rrect(118 + col * 13, 30 + row * 12, 128 + col * 13, 38 + row * 12, 3,
                    (180, 180, 190))
    # infrared waves from the remote towards the receiver
    for r0 in (14, 24, 34):
        for a in range(150, 211, 3):
            x = 110 + r0 * math.cos(math.radians(a))
            y = 26 + r0 * math.sin(math.radians(a))
            c.disc(x, y, 1.3, (210, 40, 40))
    return encode_png(c, 6)


def lib_ledcontrol():
    c = Canvas(200, 110, (255, 255, 255, 255))
    c.rect(0, 0, 200, 110, PCB)
    c.rect(8, 8, 102, 102, (20, 20, 20))
    pattern = ["00111100", "01000010", "10100101", "10000001",
               "10100101", "10011001", "01000010", "00111100"]
    for y in range(8):
        for x in range(8):
            on = pattern[y][x] == "1"
            c.disc(19 + x * 11.5, 19 + y * 11.5, 4.5, LED_RED if on else (70, 20, 20))
    c.rect(130, 20, 170, 90, CHIP)
    for i in range(12):
        c.rect(124, 23 + int(i * 5.5), 130, 25 + int(i * 5.5), SILVER)
        c.rect(170, 23 + int(i * 5.5), 176, 25 + int(i * 5.5), SILVER)
    c.disc(138, 28, 2, CHIP_EDGE)
    return encode_png(c, 3)


def lib_leddisplay():
    c = Canvas(236, 70, (255, 255, 255, 255))
    c.rect(4, 10, 232, 60, (30, 30, 34))
    glyphs = ["01110100011000111111100011000110001", "11110100011111010001100011000111110",
              "01110100011000010000100001000101110", "11110100011000110001100011000111110",
              "11111100001111010000100001000011111", "11111100001111010000100001000010000",
              "01110100011000010111100011000101110", "10001100011111110001100011000110001"]
    for ch in range(8):
        for y in range(7):
            for x in range(5):
                on = glyphs[ch][y * 5 + x] == "1"
                c.rect(14 + ch * 27 + x * 4, 18 + y * 5, 17 + ch * 27 + x * 4, 21 + y * 5,
                       (255, 60, 30) if on else (70, 30, 30))
    for i in range(10):
        c.rect(20 + i * 21, 60, 24 + i * 21, 70, SILVER)
    return encode_png(c, 3)


def lib_onewire():
    c = Canvas(120, 100, (255, 255, 255, 255))
    # TO-92 sensor: flat face with a rounded back
    c.poly([(38, 14), (82, 14), (86, 22), (86, 52), (34, 52), (34, 22)], (30, 30, 34))
    c.rect(40, 20, 80, 24, (70, 70, 76))
    for i in range(3):
        c.rect(45 + i * 14, 52, 49 + i * 14, 96, SILVER)
    # pull-up resistor
    c.rect(92, 30, 116, 40, (210, 180, 140))
    for i, col in enumerate(((230, 200, 0), (120, 60, 20), (200, 0, 0))):
        c.rect(96 + i * 6, 30, 99 + i * 6, 40, col)
    c.rect(86, 34, 92, 36, SILVER)
    return encode_png(c, 3)


def lib_ps2keyboard():
    c = Canvas(240, 90, (255, 255, 255, 255))
    c.rrect(4, 10, 236, 86, 6, (200, 200, 196))
    rows = [15, 14, 13, 12]
    for r_, n in enumerate(rows):
        kw = 212 // 15
        off = 10 + r_ * 4
        for k in range(n):
            x = off + k * kw
            c.rrect(x, 16 + r_ * 15, x + kw - 2, 29 + r_ * 15, 2, (245, 245, 242))
    c.rrect(60, 76, 180, 84, 2, (245, 245, 242))
    c.rect(118, 0, 122, 10, (40, 40, 40))
    return encode_png(c, 3)


def lib_st7565():
    c = Canvas(200, 104, (255, 255, 255, 255))
    c.rect(10, 6, 190, 94, (60, 60, 66))
    c.rect(18, 14, 182, 86, (150, 200, 255))
    c.disc(60, 50, 22, (30, 40, 90))
    c.disc(60, 50, 16, (150, 200, 255))
    for i in range(5):
        c.rect(96, 26 + i * 10, 96 + 24 + (i * 17) % 60, 30 + i * 10, (30, 40, 90))
    for i in range(13):
        c.rect(40 + i * 10, 94, 44 + i * 10, 104, SILVER)
    return encode_png(c, 3)


def lib_tinygps():
    c = Canvas(150, 110, (255, 255, 255, 255))
    c.rect(5, 5, 145, 105, (20, 60, 130))
    c.rect(30, 20, 120, 90, (200, 170, 120))  # ceramic patch antenna
    c.rect(40, 30, 110, 80, (190, 190, 196))
    c.disc(75, 55, 5, (150, 150, 150))
    for i in range(6):
        c.disc(20 + i * 22, 98, 3, GOLD)
    c.disc(132, 16, 4, LED_RED)
    return encode_png(c, 3)


def lib_virtualwire():
    c = Canvas(224, 84, (255, 255, 255, 255))
    # transmitter
    c.rect(8, 20, 70, 64, PCB)
    c.disc(30, 42, 8, SILVER)
    c.rect(50, 34, 62, 50, CHIP)
    for i in range(3):
        c.rect(16 + i * 18, 64, 20 + i * 18, 80, SILVER)
    c.line(66, 22, 66, 2, (180, 120, 40), 2)
    # receiver
    c.rect(96, 24, 216, 64, PCB)
    c.rect(110, 32, 130, 56, CHIP)
    c.disc(160, 44, 7, SILVER)
    c.rect(180, 34, 206, 54, (200, 200, 60))
    for i in range(4):
        c.rect(110 + i * 28, 64, 114 + i * 28, 80, SILVER)
    return encode_png(c, 3)


def lib_x10():
    c = Canvas(150, 104, (255, 255, 255, 255))
    # power line interface: a beige box with house and unit code dials
    c.rrect(14, 8, 136, 70, 8, (206, 200, 184))
    c.rrect(16, 10, 134, 68, 7, (236, 232, 220))
    for cx in (48, 100):
        c.disc(cx, 38, 17, (150, 146, 136))
        c.disc(cx, 38, 15, (250, 248, 240))
        for k in range(16):
            a = math.radians(k * 22.5)
            c.disc(cx + 12 * math.cos(a), 38 + 12 * math.sin(a), 0.9, (90, 90, 90))
        c.line(cx, 38, cx + 9, 30, (60, 60, 60), 3)
    c.disc(74, 18, 3, LED_RED)
    # cable to the board with a modular plug
    c.rect(72, 70, 78, 86, (40, 40, 40))
    c.rect(64, 86, 86, 102, (210, 220, 230))
    c.frame(64, 86, 86, 102, (150, 160, 170))
    for i in range(4):
        c.rect(68 + i * 5, 88, 70 + i * 5, 92, GOLD)
    return encode_png(c, 3)


LIBRARY_PICTURES = {
    "DogLcd": lib_doglcd, "IRremote": lib_irremote, "ks0108": lib_ks0108,
    "LedControl": lib_ledcontrol, "LedDisplay": lib_leddisplay, "OneWire": lib_onewire,
    "PS2Keyboard": lib_ps2keyboard, "ST7565": lib_st7565, "TinyGPS": lib_tinygps,
    "VirtualWire": lib_virtualwire, "x10": lib_x10,
}
ROOT_PICTURES = {
    "screenshot.png": (picture_screenshot, 144, 312, 2),
    "mirubo_main.png": (picture_mirubo_main, 320, 113, 2),
    "final.png": (picture_final, 490, 242, 2),
    "mirubo_icon.png": (picture_mirubo_icon, 100, 60, 6),
}


# ---------------------------------------------------------------------------
# Assembling the payload

def png_info(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    w, h, depth, ctype, comp, filt, interlace = struct.unpack(">IIBBBBB", data[16:29])
    assert b"tRNS" not in data
    return w, h, depth, ctype, interlace


def png_alphas(data):
    """The alpha bytes of an 8-bit RGBA picture written by encode_png (filter 0)."""
    w, h = struct.unpack(">II", data[16:24])
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + n]
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = 1 + 4 * w
    return [raw[y * stride + 1 + 4 * x + 3] for y in range(h) for x in range(w)]


def make_files(names):
    files = {}
    # Replacement Base/Editor classes first: the criteria files need their cksums.
    # The criteria files' fixed byte counts leave room for exactly this many digits
    # in the replacement pair of each line, with the reference pairs at 9 + 5 digits:
    # 0018 and 0021 need 31 (two 10-digit cksums, one class of 100 KB or more),
    # 0022 needs 30 (two 10-digit cksums, both classes under 100 KB).
    ten_digits = {("0018", "Base"): True, ("0018", "Editor"): True,
                  ("0021", "Base"): True, ("0021", "Editor"): True,
                  ("0022", "Base"): True, ("0022", "Editor"): True}
    # The patched editors of 0018 and 0021 carry the boards' menus and the serial
    # gateway on top of the stock class, which takes them past 100 KB.
    big_editor = {"0018": 101376, "0021": 103488}
    for name in names:
        form = form_of(name)
        if form.startswith("jar member"):
            member = name.split("/WINDOWS/", 1)[1]
            size = class_size(name)
            base = os.path.basename(member)
            if member in ("processing/app/Base.class", "processing/app/Editor.class"):
                key = (name[:4], base[:-6])
                if key[1] == "Editor" and key[0] in big_editor:
                    size = big_editor[key[0]]
                files[name] = tuned_class(name, member, size, ten_digits[key])
            else:
                files[name] = class_placeholder(name, member, size)
    for name in names:
        if name in files:
            continue
        form = form_of(name)
        base = os.path.basename(name)
        if form == "tool":
            if name != BALANCE_TOOL:
                files[name] = exe_placeholder(name, TOOLS[name][0])
        elif form == "inf":
            files[name] = inf_text()
        elif form == "root picture":
            files[name] = ROOT_PICTURES[name][0]()
        elif form.startswith("release source"):
            files[name] = java_source(name)
        elif form == "keywords":
            files[name] = release_keywords(name)
        elif form == "board list":
            files[name] = boards_text(name[:4])
        elif form == "jar manifest":
            files[name] = jar_manifest(name)
        elif form == "locations":
            files[name] = locations_text()
        elif form == "criteria":
            pass  # after the classes, below
        elif form == "description":
            files[name] = description(base[:-4])
        elif form == "library picture":
            files[name] = LIBRARY_PICTURES[base[:-4]]()
        elif form.startswith("release library") or form.startswith("library "):
            files[name] = library_file(name)
        elif form.startswith("release example") or form == "family example":
            files[name] = sketch_source(name)
        elif form.startswith("core "):
            files[name] = core_file(name)
        elif form == "description":
            files[name] = description(base[:-4])
        elif form == "library picture":
            files[name] = LIBRARY_PICTURES[base[:-4]]()
        else:
            raise AssertionError("no generator for " + name)
    for rel in RELEASES:
        files[rel + "/WINDOWS/directory_criteria.txt"] = criteria_text(rel, files)
    rest = TOTAL_SIZE - sum(len(v) for v in files.values())
    files[BALANCE_TOOL] = exe_placeholder(BALANCE_TOOL, rest)
    return files


def self_check(names, files, out_dir):
    assert len(names) == 521 and len(set(names)) == 521
    for want, index in [("mirubo_icon.png", 516), ("libraries/DogLcd.png", 378),
                        ("cdc_acm_class.inf", 6),
                        ("0018/WINDOWS/directory_criteria.txt", 129),
                        ("0021/WINDOWS/directory_criteria.txt", 150),
                        ("0022/WINDOWS/directory_criteria.txt", 247),
                        ("0018/WINDOWS/locations.txt", 130),
                        ("0021/WINDOWS/locations.txt", 151),
                        ("0022/WINDOWS/locations.txt", 248),
                        ("0018/boards.txt", 518), ("0021/boards.txt", 519),
                        ("0022/boards.txt", 520), ("mirubo.exe", 0)]:
        assert names.index(want) == index, (want, names.index(want), index)
    counts = {}
    for n in names:
        f = form_of(n)
        counts[f] = counts.get(f, 0) + 1
    assert counts == EXPECTED_FORMS, set(counts.items()) ^ set(EXPECTED_FORMS.items())
    # Libraries in first-occurrence order, which is case-insensitive alphabetical.
    libs = []
    for n in names:
        m = re.match(r"^libraries/([^/]+)/", n)
        if m and m.group(1) not in libs:
            libs.append(m.group(1))
    assert libs == LIBRARIES == sorted(LIBRARIES, key=str.lower), libs
    for n in names:
        assert len(n) <= 116 and not n.startswith("/") and not n.endswith("/")
        assert "\\" not in n and "//" not in n
        assert all(0x20 <= ord(ch) < 0x7F for ch in n)

    # Everything on disk is what we made.
    total = 0
    for n in names:
        with open(os.path.join(out_dir, "files", n), "rb") as f:
            data = f.read()
        assert data == files[n], n
        total += len(data)
    assert total == TOTAL_SIZE, total
    sizes = {n: len(files[n]) for n in names}
    assert sizes["mirubo.exe"] == MAIN_TOOL_SIZE
    assert max(sizes.values()) == MAIN_TOOL_SIZE and \
        sorted(sizes.values())[-2] < MAIN_TOOL_SIZE
    for n in names:
        if n.endswith(".exe"):
            assert files[n][:2] == b"MZ" and 100000 <= sizes[n], (n, sizes[n])
    assert [n for n in names if sizes[n] == 0] == ["libraries/Metro/version 2.3"]
    assert files["libraries/Metro/version 2.3"] == b""

    for rel in RELEASES:
        loc = files[rel + "/WINDOWS/locations.txt"]
        assert len(loc) == 457 and loc == files["0018/WINDOWS/locations.txt"]
        crit = files[rel + "/WINDOWS/directory_criteria.txt"]
        assert len(crit) == CRITERIA_SIZES[rel]
        lines = crit.decode("ascii").split("\n")
        assert lines[-1] == "" and all(lines[:-1])
        for line, cls in zip(lines[-3:-1], ["Base", "Editor"]):
            parts = line.split(" ")
            member = "processing/app/%s.class" % cls
            assert parts[0] == "zipcksum:lib/pde.jar" and parts[5] == member
            ours = files["%s/WINDOWS/%s" % (rel, member)]
            assert int(parts[3]) == cksum(ours) and int(parts[4]) == len(ours)
            assert 10000 <= len(ours) < 110000
        b = files[rel + "/boards.txt"]
        assert len(b) == BOARDS_SIZE and b"\r" not in b
        blines = b.decode("ascii").split("\n")
        assert all(l.startswith("menu.") for l in blines[:3])
        assert blines[3] == ""
        assert all(l == "" or l.startswith("mirubo") for l in blines[3:])
    inf = files["cdc_acm_class.inf"]
    assert inf.startswith(b"; Windows INF to load usbser driver for all CDC-ACM USB Serial "
                          b"Ports\r\n")
    assert b"\n" not in inf.replace(b"\r\n", b"")

    for n in names:
        if n.endswith(".class"):
            assert files[n][:4] == b"\xCA\xFE\xBA\xBE", n
            assert 1000 <= sizes[n] <= 110000, (n, sizes[n])
    for rel in RELEASES:
        for cls in ["Base", "Editor"]:
            with open(os.path.join(REFERENCE_DIR, rel, cls + ".class"), "rb") as f:
                assert f.read() != files["%s/WINDOWS/processing/app/%s.class" % (rel, cls)]

    colour_types = set()
    for n in names:
        if not n.endswith(".png"):
            continue
        w, h, depth, ctype, interlace = png_info(files[n])
        assert depth == 8 and interlace == 0 and ctype in (2, 3, 6), n
        colour_types.add(ctype)
        if "/" not in n:
            assert (w, h, ctype) == ROOT_PICTURES[n][1:], n
    assert colour_types == {2, 3, 6}
    alphas = set(png_alphas(files["mirubo_icon.png"]))
    assert 0 in alphas and 255 in alphas, sorted(alphas)
    heights = []
    for lib in PICTURED:
        w, h = png_info(files["libraries/%s.png" % lib])[:2]
        assert w <= 244 and h <= 110, lib
        heights.append(h)
    assert max(heights) == 110
    assert sorted(n[len("libraries/"):-4] for n in names
                  if re.match(r"^libraries/[^/]+\.png$", n)) == sorted(PICTURED)
    # Short enough for their boxes on the library page (measured there with
    # the real font); a rough bound here catches a runaway text early.
    for lib in LIBRARIES:
        text = files["libraries/%s.txt" % lib]
        limit = 240 if lib not in PICTURED else 130
        assert 0 < len(text) <= limit, (lib, len(text))
    return total


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "payload")
    names = build_manifest()
    files = make_files(names)
    files_dir = os.path.join(out_dir, "files")
    if os.path.isdir(files_dir):
        shutil.rmtree(files_dir)
    for n in names:
        path = os.path.join(files_dir, n)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(files[n])
    with open(os.path.join(out_dir, "manifest.txt"), "wb") as f:
        f.write("".join(n + "\n" for n in names).encode("ascii"))
    total = self_check(names, files, out_dir)
    print("payload: %d entries, %d bytes, written to %s" % (len(names), total, out_dir))


if __name__ == "__main__":
    main()
