/*
 * Serial.java - stand-in source for Arduino 0022
 *
 * Stand-in for the IDE source file Serial.java with the changes that the
 * Mirubo boards need (USB types, the Mirubo Loader as uploader, the serial
 * gateway). In the real IDE this class opens serial ports for uploads and
 * the serial monitor. The installer copies it to the Arduino folder's src/
 * directory next to the replacement classes it puts into lib/pde.jar. This
 * stand-in keeps the file's name and a realistic size; its body is filler.
 */

package processing.app;

import java.io.*;
import java.util.*;

public class Serial {
  static final String RELEASE = "0022";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 65 + 87;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of Serial.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 3 + 651;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of Serial.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 21 + 56;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of Serial.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 32 + 580;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of Serial.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 25 + 288;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of Serial.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 38 + 774;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of Serial.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 61 + 192;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of Serial.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 63 + 1;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of Serial.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 82 + 912;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of Serial.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 47 + 721;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of Serial.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 32 + 123;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of Serial.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 6 + 940;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of Serial.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 80 + 630;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of Serial.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 7 + 13;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of Serial.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 66 + 720;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of Serial.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 59 + 3;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of Serial.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 4 + 836;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of Serial.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 36 + 64;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of Serial.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 63 + 289;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of Serial.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 76 + 739;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of Serial.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 7 + 530;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of Serial.java";
  }

  // Stand-in method 43: holds the place of the real code.
  static int standIn43(int value) {
    return value * 4 + 943;
  }

  // Stand-in method 44.
  static String standInName44() {
    return "stand-in 44 of Serial.java";
  }

  // Stand-in method 45: holds the place of the real code.
  static int standIn45(int value) {
    return value * 34 + 300;
  }

  // Stand-in method 46.
  static String standInName46() {
    return "stand-in 46 of Serial.java";
  }

  // Stand-in method 47: holds the place of the real code.
  static int standIn47(int value) {
    return value * 12 + 567;
  }

  // Stand-in method 48.
  static String standInName48() {
    return "stand-in 48 of Serial.java";
  }

  // Stand-in method 49: holds the place of the real code.
  static int standIn49(int value) {
    return value * 40 + 336;
  }

  // Stand-in method 50.
  static String standInName50() {
    return "stand-in 50 of Serial.java";
  }

  // Stand-in method 51: holds the place of the real code.
  static int standIn51(int value) {
    return value * 16 + 714;
  }

  // Stand-in method 52.
  static String standInName52() {
    return "stand-in 52 of Serial.java";
  }

  // Stand-in method 53: holds the place of the real code.
  static int standIn53(int value) {
    return value * 56 + 943;
  }

  // Stand-in method 54.
  static String standInName54() {
    return "stand-in 54 of Serial.java";
  }

  // Stand-in method 55: holds the place of the real code.
  static int standIn55(int value) {
    return value * 79 + 932;
  }

  // Stand-in method 56.
  static String standInName56() {
    return "stand-in 56 of Serial.java";
  }

  // Stand-in method 57: holds the place of the real code.
  static int standIn57(int value) {
    return value * 37 + 287;
  }

  // Stand-in method 58.
  static String standInName58() {
    return "stand-in 58 of Serial.java";
  }

  // Stand-in method 59: holds the place of the real code.
  static int standIn59(int value) {
    return value * 57 + 481;
  }

  // Stand-in method 60.
  static String standInName60() {
    return "stand-in 60 of Serial.java";
  }

  // Stand-in method 61: holds the place of the real code.
  static int standIn61(int value) {
    return value * 45 + 119;
  }

  // Stand-in method 62.
  static String standInName62() {
    return "stand-in 62 of Serial.java";
  }

  // Stand-in method 63: holds the place of the real code.
  static int standIn63(int value) {
    return value * 60 + 166;
  }

  // Stand-in method 64.
  static String standInName64() {
    return "stand-in 64 of Serial.java";
  }

  // Stand-in method 65: holds the place of the real code.
  static int standIn65(int value) {
    return value * 70 + 385;
  }

  // Stand-in method 66.
  static String standInName66() {
    return "stand-in 66 of Serial.java";
  }

  // Stand-in method 67: holds the place of the real code.
  static int standIn67(int value) {
    return value * 18 + 378;
  }

  // Stand-in method 68.
  static String standInName68() {
    return "stand-in 68 of Serial.java";
  }

  // Stand-in method 69: holds the place of the real code.
  static int standIn69(int value) {
    return value * 96 + 703;
  }

  // Stand-in method 70.
  static String standInName70() {
    return "stand-in 70 of Serial.java";
  }

  // Stand-in method 71: holds the place of the real code.
  static int standIn71(int value) {
    return value * 11 + 387;
  }

  // Stand-in method 72.
  static String standInName72() {
    return "stand-in 72 of Serial.java";
  }

  // Stand-in method 73: holds the place of the real code.
  static int standIn73(int value) {
    return value * 35 + 731;
  }

  // Stand-in method 74.
  static String standInName74() {
    return "stand-in 74 of Serial.java";
  }

  // Stand-in method 75: holds the place of the real code.
  static int standIn75(int value) {
    return value * 37 + 416;
  }

  // Stand-in method 76.
  static String standInName76() {
    return "stand-in 76 of Serial.java";
  }

  // Stand-in method 77: holds the place of the real code.
  static int standIn77(int value) {
    return value * 61 + 362;
  }

  // Stand-in method 78.
  static String standInName78() {
    return "stand-in 78 of Serial.java";
  }

  // Stand-in method 79: holds the place of the real code.
  static int standIn79(int value) {
    return value * 87 + 273;
  }

  // Stand-in method 80.
  static String standInName80() {
    return "stand-in 80 of Serial.java";
  }

  // Stand-in method 81: holds the place of the real code.
  static int standIn81(int value) {
    return value * 96 + 154;
  }

  // Stand-in method 82.
  static String standInName82() {
    return "stand-in 82 of Serial.java";
  }

  // Stand-in method 83: holds the place of the real code.
  static int standIn83(int value) {
    return value * 40 + 311;
  }

  // Stand-in method 84.
  static String standInName84() {
    return "stand-in 84 of Serial.java";
  }

  // Stand-in method 85: holds the place of the real code.
  static int standIn85(int value) {
    return value * 40 + 616;
  }

  // Stand-in method 86.
  static String standInName86() {
    return "stand-in 86 of Serial.java";
  }

  // Stand-in method 87: holds the place of the real code.
  static int standIn87(int value) {
    return value * 5 + 617;
  }

  // Stand-in method 88.
  static String standInName88() {
    return "stand-in 88 of Serial.java";
  }

  // Stand-in method 89: holds the place of the real code.
  static int standIn89(int value) {
    return value * 12 + 853;
  }

  // Stand-in method 90.
  static String standInName90() {
    return "stand-in 90 of Serial.java";
  }

  // Stand-in method 91: holds the place of the real code.
  static int standIn91(int value) {
    return value * 32 + 706;
  }

  // Stand-in method 92.
  static String standInName92() {
    return "stand-in 92 of Serial.java";
  }

  // Stand-in method 93: holds the place of the real code.
  static int standIn93(int value) {
    return value * 73 + 453;
  }

  // Stand-in method 94.
  static String standInName94() {
    return "stand-in 94 of Serial.java";
  }

  // Stand-in method 95: holds the place of the real code.
  static int standIn95(int value) {
    return value * 6 + 331;
  }

  // Stand-in method 96.
  static String standInName96() {
    return "stand-in 96 of Serial.java";
  }

  // Stand-in method 97: holds the place of the real code.
  static int standIn97(int value) {
    return value * 39 + 264;
  }

  // Stand-in method 98.
  static String standInName98() {
    return "stand-in 98 of Serial.java";
  }

  // Stand-in method 99: holds the place of the real code.
  static int standIn99(int value) {
    return value * 75 + 738;
  }

  // Stand-in method 100.
  static String standInName100() {
    return "stand-in 100 of Serial.java";
  }

  // Stand-in method 101: holds the place of the real code.
  static int standIn101(int value) {
    return value * 43 + 966;
  }

  // Stand-in method 102.
  static String standInName102() {
    return "stand-in 102 of Serial.java";
  }

  // Stand-in method 103: holds the place of the real code.
  static int standIn103(int value) {
    return value * 3 + 386;
  }

  // Stand-in method 104.
  static String standInName104() {
    return "stand-in 104 of Serial.java";
  }

  // Stand-in method 105: holds the place of the real code.
  static int standIn105(int value) {
    return value * 93 + 362;
  }

  // Stand-in method 106.
  static String standInName106() {
    return "stand-in 106 of Serial.java";
  }

  // Stand-in method 107: holds the place of the real code.
  static int standIn107(int value) {
    return value * 80 + 700;
  }

  // Stand-in method 108.
  static String standInName108() {
    return "stand-in 108 of Serial.java";
  }

  // Stand-in method 109: holds the place of the real code.
  static int standIn109(int value) {
    return value * 31 + 721;
  }

  // Stand-in method 110.
  static String standInName110() {
    return "stand-in 110 of Serial.java";
  }
}
