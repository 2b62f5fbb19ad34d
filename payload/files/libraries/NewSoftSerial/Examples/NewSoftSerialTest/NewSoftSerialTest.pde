/*
 * NewSoftSerialTest
 *
 * An example of the NewSoftSerial library, which adds serial ports on any
 * pair of pins in software.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * shows more of the library.
 */

#include <NewSoftSerial.h>

NewSoftSerial gps(2, 3);

void setup() {
  Serial.begin(9600);
  gps.begin(4800);
}

void loop() {
  while (gps.available())
    Serial.print((char)gps.read());
}
