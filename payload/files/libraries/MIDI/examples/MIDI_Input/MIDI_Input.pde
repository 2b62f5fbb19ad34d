/*
 * MIDI_Input
 *
 * An example of the MIDI library, which reads and writes MIDI messages on a
 * serial port.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <MIDI.h>

const int ledPin = 9;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 500) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("MIDI_Input");
  }
}
