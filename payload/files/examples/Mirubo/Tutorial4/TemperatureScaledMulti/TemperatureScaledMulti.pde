/*
 * TemperatureScaledMulti
 *
 * Prints the temperatures of three sensors on analog inputs 0 to 2.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

void setup() {
  Serial.begin(38400);
}

void loop() {
  for (int i = 0; i < 3; i++) {
    float celsius = analogRead(i) * 500.0 / 1024.0 - 50.0;
    Serial.print(celsius);
    Serial.print("  ");
  }
  Serial.println();
  delay(500);
}
