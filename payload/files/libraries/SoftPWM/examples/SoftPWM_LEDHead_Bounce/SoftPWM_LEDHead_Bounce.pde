/*
 * SoftPWM_LEDHead_Bounce
 *
 * An example of the SoftPWM library, which makes PWM on any pin in software.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <SoftPWM.h>

const int ledPin = 13;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 500) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("SoftPWM_LEDHead_Bounce");
  }
}
