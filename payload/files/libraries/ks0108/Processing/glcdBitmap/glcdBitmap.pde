/*
 * glcdBitmap - stand-in
 *
 * Stand-in for the Processing sketch that converts a picture into a C header
 * for the ks0108 library. It reads data/ArduinoIcon.bmp and prints the bytes
 * of its columns; the real sketch writes the header file.
 */

PImage img;

void setup() {
  img = loadImage("ArduinoIcon.bmp");
  img.loadPixels();
  for (int page = 0; page < img.height / 8; page++) {
    for (int x = 0; x < img.width; x++) {
      int b = 0;
      for (int bit = 0; bit < 8; bit++) {
        color c = img.pixels[(page * 8 + bit) * img.width + x];
        if (brightness(c) < 128) b |= 1 << bit;
      }
      print("0x" + hex(b, 2) + ", ");
    }
    println();
  }
  exit();
}
