/*
 * LedDisplay_print
 *
 * An example of the LedDisplay library, which drives HCMS-29xx dot matrix
 * LED displays.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <LedDisplay.h>

const int ledPin = 9;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 1000) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("LedDisplay_print");
  }
}
