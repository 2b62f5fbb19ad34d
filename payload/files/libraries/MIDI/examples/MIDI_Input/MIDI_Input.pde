/*
 * MIDI_Input
 *
 * An example of the MIDI library, which reads and writes MIDI messages on a
 * serial port.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <MIDI.h>

void setup() {
  MIDI.begin(1);
}

void loop() {
  MIDI.sendNoteOn(60, 127, 1);
  delay(500);
  MIDI.sendNoteOff(60, 0, 1);
  delay(500);
}
