/*
 * TemperatureNumberOnly
 *
 * Prints the raw reading of a temperature sensor on analog input 0.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

void setup() {
  Serial.begin(38400);
}

void loop() {
  Serial.println(analogRead(0));
  delay(500);
}
