/*
 * GLCDexample
 *
 * An example of the ks0108 library, which drives graphic LCDs with the
 * KS0108 controller.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <ks0108.h>

const int ledPin = 6;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 1000) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("GLCDexample");
  }
}
