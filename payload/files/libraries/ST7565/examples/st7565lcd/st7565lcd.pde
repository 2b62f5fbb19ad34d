/*
 * st7565lcd
 *
 * An example of the ST7565 library, which drives graphic LCDs with the
 * ST7565 controller.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <ST7565.h>

const int ledPin = 15;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 1000) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("st7565lcd");
  }
}
