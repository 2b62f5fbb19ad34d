/*
 * PingPong
 *
 * An example of the DogLcd library, which drives the DOG series of character
 * LCDs over SPI.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

#include <DogLcd.h>

const int ledPin = 20;
unsigned long last = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
}

void loop() {
  if (millis() - last >= 500) {
    last = millis();
    digitalWrite(ledPin, !digitalRead(ledPin));
    Serial.println("PingPong");
  }
}
