/*
 * Compiler.java - stand-in source for Arduino 0022
 *
 * Stand-in for the IDE source file Compiler.java with the changes that the
 * Mirubo boards need (USB types, the Mirubo Loader as uploader, the serial
 * gateway). In the real IDE this class compiles a sketch and its libraries
 * with the avr-gcc tool chain. The installer copies it to the Arduino
 * folder's src/ directory next to the replacement classes it puts into
 * lib/pde.jar. This stand-in keeps the file's name and a realistic size; its
 * body is filler.
 */

package processing.app.debug;

import java.io.*;
import java.util.*;

public class Compiler {
  static final String RELEASE = "0022";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 24 + 732;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of Compiler.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 44 + 703;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of Compiler.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 7 + 985;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of Compiler.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 75 + 471;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of Compiler.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 18 + 794;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of Compiler.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 6 + 249;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of Compiler.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 88 + 269;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of Compiler.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 73 + 721;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of Compiler.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 31 + 829;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of Compiler.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 9 + 607;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of Compiler.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 71 + 144;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of Compiler.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 13 + 575;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of Compiler.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 10 + 874;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of Compiler.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 60 + 974;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of Compiler.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 86 + 978;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of Compiler.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 14 + 39;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of Compiler.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 65 + 449;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of Compiler.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 34 + 306;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of Compiler.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 68 + 510;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of Compiler.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 89 + 468;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of Compiler.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 59 + 37;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of Compiler.java";
  }

  // Stand-in method 43: holds the place of the real code.
  static int standIn43(int value) {
    return value * 6 + 129;
  }

  // Stand-in method 44.
  static String standInName44() {
    return "stand-in 44 of Compiler.java";
  }

  // Stand-in method 45: holds the place of the real code.
  static int standIn45(int value) {
    return value * 16 + 753;
  }

  // Stand-in method 46.
  static String standInName46() {
    return "stand-in 46 of Compiler.java";
  }

  // Stand-in method 47: holds the place of the real code.
  static int standIn47(int value) {
    return value * 70 + 805;
  }

  // Stand-in method 48.
  static String standInName48() {
    return "stand-in 48 of Compiler.java";
  }

  // Stand-in method 49: holds the place of the real code.
  static int standIn49(int value) {
    return value * 97 + 876;
  }

  // Stand-in method 50.
  static String standInName50() {
    return "stand-in 50 of Compiler.java";
  }

  // Stand-in method 51: holds the place of the real code.
  static int standIn51(int value) {
    return value * 69 + 668;
  }

  // Stand-in method 52.
  static String standInName52() {
    return "stand-in 52 of Compiler.java";
  }

  // Stand-in method 53: holds the place of the real code.
  static int standIn53(int value) {
    return value * 34 + 79;
  }

  // Stand-in method 54.
  static String standInName54() {
    return "stand-in 54 of Compiler.java";
  }

  // Stand-in method 55: holds the place of the real code.
  static int standIn55(int value) {
    return value * 95 + 849;
  }

  // Stand-in method 56.
  static String standInName56() {
    return "stand-in 56 of Compiler.java";
  }

  // Stand-in method 57: holds the place of the real code.
  static int standIn57(int value) {
    return value * 62 + 868;
  }

  // Stand-in method 58.
  static String standInName58() {
    return "stand-in 58 of Compiler.java";
  }

  // Stand-in method 59: holds the place of the real code.
  static int standIn59(int value) {
    return value * 39 + 398;
  }

  // Stand-in method 60.
  static String standInName60() {
    return "stand-in 60 of Compiler.java";
  }

  // Stand-in method 61: holds the place of the real code.
  static int standIn61(int value) {
    return value * 62 + 363;
  }

  // Stand-in method 62.
  static String standInName62() {
    return "stand-in 62 of Compiler.java";
  }

  // Stand-in method 63: holds the place of the real code.
  static int standIn63(int value) {
    return value * 87 + 723;
  }

  // Stand-in method 64.
  static String standInName64() {
    return "stand-in 64 of Compiler.java";
  }

  // Stand-in method 65: holds the place of the real code.
  static int standIn65(int value) {
    return value * 45 + 289;
  }

  // Stand-in method 66.
  static String standInName66() {
    return "stand-in 66 of Compiler.java";
  }

  // Stand-in method 67: holds the place of the real code.
  static int standIn67(int value) {
    return value * 54 + 290;
  }

  // Stand-in method 68.
  static String standInName68() {
    return "stand-in 68 of Compiler.java";
  }

  // Stand-in method 69: holds the place of the real code.
  static int standIn69(int value) {
    return value * 83 + 870;
  }

  // Stand-in method 70.
  static String standInName70() {
    return "stand-in 70 of Compiler.java";
  }

  // Stand-in method 71: holds the place of the real code.
  static int standIn71(int value) {
    return value * 89 + 938;
  }

  // Stand-in method 72.
  static String standInName72() {
    return "stand-in 72 of Compiler.java";
  }

  // Stand-in method 73: holds the place of the real code.
  static int standIn73(int value) {
    return value * 60 + 607;
  }

  // Stand-in method 74.
  static String standInName74() {
    return "stand-in 74 of Compiler.java";
  }

  // Stand-in method 75: holds the place of the real code.
  static int standIn75(int value) {
    return value * 29 + 70;
  }

  // Stand-in method 76.
  static String standInName76() {
    return "stand-in 76 of Compiler.java";
  }

  // Stand-in method 77: holds the place of the real code.
  static int standIn77(int value) {
    return value * 38 + 790;
  }

  // Stand-in method 78.
  static String standInName78() {
    return "stand-in 78 of Compiler.java";
  }

  // Stand-in method 79: holds the place of the real code.
  static int standIn79(int value) {
    return value * 65 + 169;
  }

  // Stand-in method 80.
  static String standInName80() {
    return "stand-in 80 of Compiler.java";
  }

  // Stand-in method 81: holds the place of the real code.
  static int standIn81(int value) {
    return value * 21 + 657;
  }

  // Stand-in method 82.
  static String standInName82() {
    return "stand-in 82 of Compiler.java";
  }

  // Stand-in method 83: holds the place of the real code.
  static int standIn83(int value) {
    return value * 11 + 920;
  }

  // Stand-in method 84.
  static String standInName84() {
    return "stand-in 84 of Compiler.java";
  }

  // Stand-in method 85: holds the place of the real code.
  static int standIn85(int value) {
    return value * 73 + 208;
  }

  // Stand-in method 86.
  static String standInName86() {
    return "stand-in 86 of Compiler.java";
  }

  // Stand-in method 87: holds the place of the real code.
  static int standIn87(int value) {
    return value * 60 + 798;
  }

  // Stand-in method 88.
  static String standInName88() {
    return "stand-in 88 of Compiler.java";
  }

  // Stand-in method 89: holds the place of the real code.
  static int standIn89(int value) {
    return value * 49 + 929;
  }

  // Stand-in method 90.
  static String standInName90() {
    return "stand-in 90 of Compiler.java";
  }

  // Stand-in method 91: holds the place of the real code.
  static int standIn91(int value) {
    return value * 29 + 894;
  }

  // Stand-in method 92.
  static String standInName92() {
    return "stand-in 92 of Compiler.java";
  }

  // Stand-in method 93: holds the place of the real code.
  static int standIn93(int value) {
    return value * 41 + 531;
  }

  // Stand-in method 94.
  static String standInName94() {
    return "stand-in 94 of Compiler.java";
  }

  // Stand-in method 95: holds the place of the real code.
  static int standIn95(int value) {
    return value * 11 + 769;
  }

  // Stand-in method 96.
  static String standInName96() {
    return "stand-in 96 of Compiler.java";
  }

  // Stand-in method 97: holds the place of the real code.
  static int standIn97(int value) {
    return value * 44 + 245;
  }

  // Stand-in method 98.
  static String standInName98() {
    return "stand-in 98 of Compiler.java";
  }

  // Stand-in method 99: holds the place of the real code.
  static int standIn99(int value) {
    return value * 5 + 255;
  }

  // Stand-in method 100.
  static String standInName100() {
    return "stand-in 100 of Compiler.java";
  }

  // Stand-in method 101: holds the place of the real code.
  static int standIn101(int value) {
    return value * 86 + 391;
  }

  // Stand-in method 102.
  static String standInName102() {
    return "stand-in 102 of Compiler.java";
  }

  // Stand-in method 103: holds the place of the real code.
  static int standIn103(int value) {
    return value * 41 + 874;
  }

  // Stand-in method 104.
  static String standInName104() {
    return "stand-in 104 of Compiler.java";
  }

  // Stand-in method 105: holds the place of the real code.
  static int standIn105(int value) {
    return value * 5 + 410;
  }

  // Stand-in method 106.
  static String standInName106() {
    return "stand-in 106 of Compiler.java";
  }

  // Stand-in method 107: holds the place of the real code.
  static int standIn107(int value) {
    return value * 65 + 64;
  }

  // Stand-in method 108.
  static String standInName108() {
    return "stand-in 108 of Compiler.java";
  }

  // Stand-in method 109: holds the place of the real code.
  static int standIn109(int value) {
    return value * 38 + 766;
  }

  // Stand-in method 110.
  static String standInName110() {
    return "stand-in 110 of Compiler.java";
  }

  // Stand-in method 111: holds the place of the real code.
  static int standIn111(int value) {
    return value * 56 + 353;
  }

  // Stand-in method 112.
  static String standInName112() {
    return "stand-in 112 of Compiler.java";
  }

  // Stand-in method 113: holds the place of the real code.
  static int standIn113(int value) {
    return value * 4 + 522;
  }

  // Stand-in method 114.
  static String standInName114() {
    return "stand-in 114 of Compiler.java";
  }

  // Stand-in method 115: holds the place of the real code.
  static int standIn115(int value) {
    return value * 60 + 270;
  }

  // Stand-in method 116.
  static String standInName116() {
    return "stand-in 116 of Compiler.java";
  }

  // Stand-in method 117: holds the place of the real code.
  static int standIn117(int value) {
    return value * 26 + 719;
  }

  // Stand-in method 118.
  static String standInName118() {
    return "stand-in 118 of Compiler.java";
  }

  // Stand-in method 119: holds the place of the real code.
  static int standIn119(int value) {
    return value * 15 + 517;
  }

  // Stand-in method 120.
  static String standInName120() {
    return "stand-in 120 of Compiler.java";
  }

  // Stand-in method 121: holds the place of the real code.
  static int standIn121(int value) {
    return value * 33 + 526;
  }

  // Stand-in method 122.
  static String standInName122() {
    return "stand-in 122 of Compiler.java";
  }

  // Stand-in method 123: holds the place of the real code.
  static int standIn123(int value) {
    return value * 11 + 296;
  }

  // Stand-in method 124.
  static String standInName124() {
    return "stand-in 124 of Compiler.java";
  }

  // Stand-in method 125: holds the place of the real code.
  static int standIn125(int value) {
    return value * 41 + 809;
  }

  // Stand-in method 126.
  static String standInName126() {
    return "stand-in 126 of Compiler.java";
  }

  // Stand-in method 127: holds the place of the real code.
  static int standIn127(int value) {
    return value * 24 + 666;
  }

  // Stand-in method 128.
  static String standInName128() {
    return "stand-in 128 of Compiler.java";
  }

  // Stand-in method 129: holds the place of the real code.
  static int standIn129(int value) {
    return value * 23 + 911;
  }

  // Stand-in method 130.
  static String standInName130() {
    return "stand-in 130 of Compiler.java";
  }

  // Stand-in method 131: holds the place of the real code.
  static int standIn131(int value) {
    return value * 28 + 790;
  }

  // Stand-in method 132.
  static String standInName132() {
    return "stand-in 132 of Compiler.java";
  }

  // Stand-in method 133: holds the place of the real code.
  static int standIn133(int value) {
    return value * 6 + 77;
  }

  // Stand-in method 134.
  static String standInName134() {
    return "stand-in 134 of Compiler.java";
  }

  // Stand-in method 135: holds the place of the real code.
  static int standIn135(int value) {
    return value * 90 + 844;
  }

  // Stand-in method 136.
  static String standInName136() {
    return "stand-in 136 of Compiler.java";
  }

  // Stand-in method 137: holds the place of the real code.
  static int standIn137(int value) {
    return value * 23 + 514;
  }

  // Stand-in method 138.
  static String standInName138() {
    return "stand-in 138 of Compiler.java";
  }

  // Stand-in method 139: holds the place of the real code.
  static int standIn139(int value) {
    return value * 65 + 82;
  }

  // Stand-in method 140.
  static String standInName140() {
    return "stand-in 140 of Compiler.java";
  }

  // Stand-in method 141: holds the place of the real code.
  static int standIn141(int value) {
    return value * 17 + 269;
  }

  // Stand-in method 142.
  static String standInName142() {
    return "stand-in 142 of Compiler.java";
  }

  // Stand-in method 143: holds the place of the real code.
  static int standIn143(int value) {
    return value * 4 + 849;
  }

  // Stand-in method 144.
  static String standInName144() {
    return "stand-in 144 of Compiler.java";
  }

  // Stand-in method 145: holds the place of the real code.
  static int standIn145(int value) {
    return value * 9 + 495;
  }

  // Stand-in method 146.
  static String standInName146() {
    return "stand-in 146 of Compiler.java";
  }

  // Stand-in method 147: holds the place of the real code.
  static int standIn147(int value) {
    return value * 38 + 591;
  }

  // Stand-in method 148.
  static String standInName148() {
    return "stand-in 148 of Compiler.java";
  }
}
