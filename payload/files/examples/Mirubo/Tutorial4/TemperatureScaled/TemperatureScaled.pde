/*
 * TemperatureScaled
 *
 * Prints the temperature in degrees from a sensor on analog input 0.
 *
 * Stand-in example written for this payload; the real sketch of this name
 * does the same kind of thing in more detail.
 */

void setup() {
  Serial.begin(38400);
}

void loop() {
  float celsius = analogRead(0) * 500.0 / 1024.0 - 50.0;
  Serial.print(celsius);
  Serial.println(" C");
  delay(500);
}
