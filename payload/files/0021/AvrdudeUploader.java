/*
 * AvrdudeUploader.java - stand-in source for Arduino 0021
 *
 * Stand-in for the IDE source file AvrdudeUploader.java with the changes
 * that the Mirubo boards need (USB types, the Mirubo Loader as uploader, the
 * serial gateway). In the real IDE this class runs the uploader for a board
 * and reports its output. The installer copies it to the Arduino folder's
 * src/ directory next to the replacement classes it puts into lib/pde.jar.
 * This stand-in keeps the file's name and a realistic size; its body is
 * filler.
 */

package processing.app.debug;

import java.io.*;
import java.util.*;

public class AvrdudeUploader {
  static final String RELEASE = "0021";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 94 + 875;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of AvrdudeUploader.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 64 + 207;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of AvrdudeUploader.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 56 + 319;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of AvrdudeUploader.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 40 + 9;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of AvrdudeUploader.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 29 + 971;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of AvrdudeUploader.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 53 + 560;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of AvrdudeUploader.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 97 + 842;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of AvrdudeUploader.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 35 + 205;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of AvrdudeUploader.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 18 + 972;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of AvrdudeUploader.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 92 + 79;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of AvrdudeUploader.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 60 + 221;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of AvrdudeUploader.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 4 + 859;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of AvrdudeUploader.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 76 + 313;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of AvrdudeUploader.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 60 + 471;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of AvrdudeUploader.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 34 + 890;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of AvrdudeUploader.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 54 + 900;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of AvrdudeUploader.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 66 + 938;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of AvrdudeUploader.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 82 + 745;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of AvrdudeUploader.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 69 + 51;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of AvrdudeUploader.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 52 + 993;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of AvrdudeUploader.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 87 + 720;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of AvrdudeUploader.java";
  }

  // Stand-in method 43: holds the place of the real code.
  static int standIn43(int value) {
    return value * 65 + 866;
  }

  // Stand-in method 44.
  static String standInName44() {
    return "stand-in 44 of AvrdudeUploader.java";
  }

  // Stand-in method 45: holds the place of the real code.
  static int standIn45(int value) {
    return value * 84 + 107;
  }

  // Stand-in method 46.
  static String standInName46() {
    return "stand-in 46 of AvrdudeUploader.java";
  }

  // Stand-in method 47: holds the place of the real code.
  static int standIn47(int value) {
    return value * 89 + 471;
  }

  // Stand-in method 48.
  static String standInName48() {
    return "stand-in 48 of AvrdudeUploader.java";
  }

  // Stand-in method 49: holds the place of the real code.
  static int standIn49(int value) {
    return value * 65 + 538;
  }

  // Stand-in method 50.
  static String standInName50() {
    return "stand-in 50 of AvrdudeUploader.java";
  }
}
