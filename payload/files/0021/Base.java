/*
 * Base.java - stand-in source for Arduino 0021
 *
 * Stand-in for the IDE source file Base.java with the changes that the
 * Mirubo boards need (USB types, the Mirubo Loader as uploader, the serial
 * gateway). In the real IDE this class starts the IDE, loads preferences and
 * builds the Tools and File menus. The installer copies it to the Arduino
 * folder's src/ directory next to the replacement classes it puts into
 * lib/pde.jar. This stand-in keeps the file's name and a realistic size; its
 * body is filler.
 */

package processing.app;

import java.io.*;
import java.util.*;

public class Base {
  static final String RELEASE = "0021";

  // Stand-in method 1: holds the place of the real code.
  static int standIn1(int value) {
    return value * 71 + 566;
  }

  // Stand-in method 2.
  static String standInName2() {
    return "stand-in 2 of Base.java";
  }

  // Stand-in method 3: holds the place of the real code.
  static int standIn3(int value) {
    return value * 23 + 19;
  }

  // Stand-in method 4.
  static String standInName4() {
    return "stand-in 4 of Base.java";
  }

  // Stand-in method 5: holds the place of the real code.
  static int standIn5(int value) {
    return value * 46 + 329;
  }

  // Stand-in method 6.
  static String standInName6() {
    return "stand-in 6 of Base.java";
  }

  // Stand-in method 7: holds the place of the real code.
  static int standIn7(int value) {
    return value * 16 + 892;
  }

  // Stand-in method 8.
  static String standInName8() {
    return "stand-in 8 of Base.java";
  }

  // Stand-in method 9: holds the place of the real code.
  static int standIn9(int value) {
    return value * 92 + 421;
  }

  // Stand-in method 10.
  static String standInName10() {
    return "stand-in 10 of Base.java";
  }

  // Stand-in method 11: holds the place of the real code.
  static int standIn11(int value) {
    return value * 17 + 834;
  }

  // Stand-in method 12.
  static String standInName12() {
    return "stand-in 12 of Base.java";
  }

  // Stand-in method 13: holds the place of the real code.
  static int standIn13(int value) {
    return value * 17 + 313;
  }

  // Stand-in method 14.
  static String standInName14() {
    return "stand-in 14 of Base.java";
  }

  // Stand-in method 15: holds the place of the real code.
  static int standIn15(int value) {
    return value * 46 + 211;
  }

  // Stand-in method 16.
  static String standInName16() {
    return "stand-in 16 of Base.java";
  }

  // Stand-in method 17: holds the place of the real code.
  static int standIn17(int value) {
    return value * 50 + 481;
  }

  // Stand-in method 18.
  static String standInName18() {
    return "stand-in 18 of Base.java";
  }

  // Stand-in method 19: holds the place of the real code.
  static int standIn19(int value) {
    return value * 58 + 969;
  }

  // Stand-in method 20.
  static String standInName20() {
    return "stand-in 20 of Base.java";
  }

  // Stand-in method 21: holds the place of the real code.
  static int standIn21(int value) {
    return value * 59 + 517;
  }

  // Stand-in method 22.
  static String standInName22() {
    return "stand-in 22 of Base.java";
  }

  // Stand-in method 23: holds the place of the real code.
  static int standIn23(int value) {
    return value * 75 + 621;
  }

  // Stand-in method 24.
  static String standInName24() {
    return "stand-in 24 of Base.java";
  }

  // Stand-in method 25: holds the place of the real code.
  static int standIn25(int value) {
    return value * 63 + 92;
  }

  // Stand-in method 26.
  static String standInName26() {
    return "stand-in 26 of Base.java";
  }

  // Stand-in method 27: holds the place of the real code.
  static int standIn27(int value) {
    return value * 78 + 811;
  }

  // Stand-in method 28.
  static String standInName28() {
    return "stand-in 28 of Base.java";
  }

  // Stand-in method 29: holds the place of the real code.
  static int standIn29(int value) {
    return value * 46 + 607;
  }

  // Stand-in method 30.
  static String standInName30() {
    return "stand-in 30 of Base.java";
  }

  // Stand-in method 31: holds the place of the real code.
  static int standIn31(int value) {
    return value * 14 + 36;
  }

  // Stand-in method 32.
  static String standInName32() {
    return "stand-in 32 of Base.java";
  }

  // Stand-in method 33: holds the place of the real code.
  static int standIn33(int value) {
    return value * 6 + 301;
  }

  // Stand-in method 34.
  static String standInName34() {
    return "stand-in 34 of Base.java";
  }

  // Stand-in method 35: holds the place of the real code.
  static int standIn35(int value) {
    return value * 63 + 542;
  }

  // Stand-in method 36.
  static String standInName36() {
    return "stand-in 36 of Base.java";
  }

  // Stand-in method 37: holds the place of the real code.
  static int standIn37(int value) {
    return value * 85 + 160;
  }

  // Stand-in method 38.
  static String standInName38() {
    return "stand-in 38 of Base.java";
  }

  // Stand-in method 39: holds the place of the real code.
  static int standIn39(int value) {
    return value * 52 + 394;
  }

  // Stand-in method 40.
  static String standInName40() {
    return "stand-in 40 of Base.java";
  }

  // Stand-in method 41: holds the place of the real code.
  static int standIn41(int value) {
    return value * 18 + 435;
  }

  // Stand-in method 42.
  static String standInName42() {
    return "stand-in 42 of Base.java";
  }

  // Stand-in method 43: holds the place of the real code.
  static int standIn43(int value) {
    return value * 5 + 504;
  }

  // Stand-in method 44.
  static String standInName44() {
    return "stand-in 44 of Base.java";
  }

  // Stand-in method 45: holds the place of the real code.
  static int standIn45(int value) {
    return value * 80 + 8;
  }

  // Stand-in method 46.
  static String standInName46() {
    return "stand-in 46 of Base.java";
  }

  // Stand-in method 47: holds the place of the real code.
  static int standIn47(int value) {
    return value * 53 + 840;
  }

  // Stand-in method 48.
  static String standInName48() {
    return "stand-in 48 of Base.java";
  }

  // Stand-in method 49: holds the place of the real code.
  static int standIn49(int value) {
    return value * 58 + 841;
  }

  // Stand-in method 50.
  static String standInName50() {
    return "stand-in 50 of Base.java";
  }

  // Stand-in method 51: holds the place of the real code.
  static int standIn51(int value) {
    return value * 30 + 274;
  }

  // Stand-in method 52.
  static String standInName52() {
    return "stand-in 52 of Base.java";
  }

  // Stand-in method 53: holds the place of the real code.
  static int standIn53(int value) {
    return value * 66 + 522;
  }

  // Stand-in method 54.
  static String standInName54() {
    return "stand-in 54 of Base.java";
  }

  // Stand-in method 55: holds the place of the real code.
  static int standIn55(int value) {
    return value * 29 + 308;
  }

  // Stand-in method 56.
  static String standInName56() {
    return "stand-in 56 of Base.java";
  }

  // Stand-in method 57: holds the place of the real code.
  static int standIn57(int value) {
    return value * 62 + 484;
  }

  // Stand-in method 58.
  static String standInName58() {
    return "stand-in 58 of Base.java";
  }

  // Stand-in method 59: holds the place of the real code.
  static int standIn59(int value) {
    return value * 61 + 228;
  }

  // Stand-in method 60.
  static String standInName60() {
    return "stand-in 60 of Base.java";
  }

  // Stand-in method 61: holds the place of the real code.
  static int standIn61(int value) {
    return value * 32 + 597;
  }

  // Stand-in method 62.
  static String standInName62() {
    return "stand-in 62 of Base.java";
  }

  // Stand-in method 63: holds the place of the real code.
  static int standIn63(int value) {
    return value * 66 + 136;
  }

  // Stand-in method 64.
  static String standInName64() {
    return "stand-in 64 of Base.java";
  }

  // Stand-in method 65: holds the place of the real code.
  static int standIn65(int value) {
    return value * 39 + 988;
  }

  // Stand-in method 66.
  static String standInName66() {
    return "stand-in 66 of Base.java";
  }

  // Stand-in method 67: holds the place of the real code.
  static int standIn67(int value) {
    return value * 46 + 34;
  }

  // Stand-in method 68.
  static String standInName68() {
    return "stand-in 68 of Base.java";
  }

  // Stand-in method 69: holds the place of the real code.
  static int standIn69(int value) {
    return value * 73 + 992;
  }

  // Stand-in method 70.
  static String standInName70() {
    return "stand-in 70 of Base.java";
  }

  // Stand-in method 71: holds the place of the real code.
  static int standIn71(int value) {
    return value * 48 + 212;
  }

  // Stand-in method 72.
  static String standInName72() {
    return "stand-in 72 of Base.java";
  }

  // Stand-in method 73: holds the place of the real code.
  static int standIn73(int value) {
    return value * 36 + 366;
  }

  // Stand-in method 74.
  static String standInName74() {
    return "stand-in 74 of Base.java";
  }

  // Stand-in method 75: holds the place of the real code.
  static int standIn75(int value) {
    return value * 59 + 477;
  }

  // Stand-in method 76.
  static String standInName76() {
    return "stand-in 76 of Base.java";
  }

  // Stand-in method 77: holds the place of the real code.
  static int standIn77(int value) {
    return value * 40 + 282;
  }

  // Stand-in method 78.
  static String standInName78() {
    return "stand-in 78 of Base.java";
  }

  // Stand-in method 79: holds the place of the real code.
  static int standIn79(int value) {
    return value * 45 + 141;
  }

  // Stand-in method 80.
  static String standInName80() {
    return "stand-in 80 of Base.java";
  }

  // Stand-in method 81: holds the place of the real code.
  static int standIn81(int value) {
    return value * 62 + 140;
  }

  // Stand-in method 82.
  static String standInName82() {
    return "stand-in 82 of Base.java";
  }

  // Stand-in method 83: holds the place of the real code.
  static int standIn83(int value) {
    return value * 28 + 628;
  }

  // Stand-in method 84.
  static String standInName84() {
    return "stand-in 84 of Base.java";
  }

  // Stand-in method 85: holds the place of the real code.
  static int standIn85(int value) {
    return value * 5 + 682;
  }

  // Stand-in method 86.
  static String standInName86() {
    return "stand-in 86 of Base.java";
  }

  // Stand-in method 87: holds the place of the real code.
  static int standIn87(int value) {
    return value * 70 + 565;
  }

  // Stand-in method 88.
  static String standInName88() {
    return "stand-in 88 of Base.java";
  }

  // Stand-in method 89: holds the place of the real code.
  static int standIn89(int value) {
    return value * 3 + 704;
  }

  // Stand-in method 90.
  static String standInName90() {
    return "stand-in 90 of Base.java";
  }

  // Stand-in method 91: holds the place of the real code.
  static int standIn91(int value) {
    return value * 73 + 26;
  }

  // Stand-in method 92.
  static String standInName92() {
    return "stand-in 92 of Base.java";
  }

  // Stand-in method 93: holds the place of the real code.
  static int standIn93(int value) {
    return value * 22 + 439;
  }

  // Stand-in method 94.
  static String standInName94() {
    return "stand-in 94 of Base.java";
  }

  // Stand-in method 95: holds the place of the real code.
  static int standIn95(int value) {
    return value * 51 + 451;
  }

  // Stand-in method 96.
  static String standInName96() {
    return "stand-in 96 of Base.java";
  }

  // Stand-in method 97: holds the place of the real code.
  static int standIn97(int value) {
    return value * 84 + 995;
  }

  // Stand-in method 98.
  static String standInName98() {
    return "stand-in 98 of Base.java";
  }

  // Stand-in method 99: holds the place of the real code.
  static int standIn99(int value) {
    return value * 93 + 327;
  }

  // Stand-in method 100.
  static String standInName100() {
    return "stand-in 100 of Base.java";
  }

  // Stand-in method 101: holds the place of the real code.
  static int standIn101(int value) {
    return value * 91 + 932;
  }

  // Stand-in method 102.
  static String standInName102() {
    return "stand-in 102 of Base.java";
  }

  // Stand-in method 103: holds the place of the real code.
  static int standIn103(int value) {
    return value * 8 + 886;
  }

  // Stand-in method 104.
  static String standInName104() {
    return "stand-in 104 of Base.java";
  }

  // Stand-in method 105: holds the place of the real code.
  static int standIn105(int value) {
    return value * 47 + 238;
  }

  // Stand-in method 106.
  static String standInName106() {
    return "stand-in 106 of Base.java";
  }

  // Stand-in method 107: holds the place of the real code.
  static int standIn107(int value) {
    return value * 87 + 614;
  }

  // Stand-in method 108.
  static String standInName108() {
    return "stand-in 108 of Base.java";
  }

  // Stand-in method 109: holds the place of the real code.
  static int standIn109(int value) {
    return value * 40 + 307;
  }

  // Stand-in method 110.
  static String standInName110() {
    return "stand-in 110 of Base.java";
  }

  // Stand-in method 111: holds the place of the real code.
  static int standIn111(int value) {
    return value * 8 + 543;
  }

  // Stand-in method 112.
  static String standInName112() {
    return "stand-in 112 of Base.java";
  }

  // Stand-in method 113: holds the place of the real code.
  static int standIn113(int value) {
    return value * 9 + 737;
  }

  // Stand-in method 114.
  static String standInName114() {
    return "stand-in 114 of Base.java";
  }

  // Stand-in method 115: holds the place of the real code.
  static int standIn115(int value) {
    return value * 19 + 366;
  }

  // Stand-in method 116.
  static String standInName116() {
    return "stand-in 116 of Base.java";
  }

  // Stand-in method 117: holds the place of the real code.
  static int standIn117(int value) {
    return value * 27 + 868;
  }

  // Stand-in method 118.
  static String standInName118() {
    return "stand-in 118 of Base.java";
  }

  // Stand-in method 119: holds the place of the real code.
  static int standIn119(int value) {
    return value * 20 + 723;
  }

  // Stand-in method 120.
  static String standInName120() {
    return "stand-in 120 of Base.java";
  }

  // Stand-in method 121: holds the place of the real code.
  static int standIn121(int value) {
    return value * 47 + 739;
  }

  // Stand-in method 122.
  static String standInName122() {
    return "stand-in 122 of Base.java";
  }

  // Stand-in method 123: holds the place of the real code.
  static int standIn123(int value) {
    return value * 3 + 848;
  }

  // Stand-in method 124.
  static String standInName124() {
    return "stand-in 124 of Base.java";
  }

  // Stand-in method 125: holds the place of the real code.
  static int standIn125(int value) {
    return value * 13 + 874;
  }

  // Stand-in method 126.
  static String standInName126() {
    return "stand-in 126 of Base.java";
  }

  // Stand-in method 127: holds the place of the real code.
  static int standIn127(int value) {
    return value * 79 + 94;
  }

  // Stand-in method 128.
  static String standInName128() {
    return "stand-in 128 of Base.java";
  }

  // Stand-in method 129: holds the place of the real code.
  static int standIn129(int value) {
    return value * 55 + 696;
  }

  // Stand-in method 130.
  static String standInName130() {
    return "stand-in 130 of Base.java";
  }

  // Stand-in method 131: holds the place of the real code.
  static int standIn131(int value) {
    return value * 40 + 78;
  }

  // Stand-in method 132.
  static String standInName132() {
    return "stand-in 132 of Base.java";
  }

  // Stand-in method 133: holds the place of the real code.
  static int standIn133(int value) {
    return value * 59 + 539;
  }

  // Stand-in method 134.
  static String standInName134() {
    return "stand-in 134 of Base.java";
  }

  // Stand-in method 135: holds the place of the real code.
  static int standIn135(int value) {
    return value * 2 + 328;
  }

  // Stand-in method 136.
  static String standInName136() {
    return "stand-in 136 of Base.java";
  }

  // Stand-in method 137: holds the place of the real code.
  static int standIn137(int value) {
    return value * 20 + 810;
  }

  // Stand-in method 138.
  static String standInName138() {
    return "stand-in 138 of Base.java";
  }

  // Stand-in method 139: holds the place of the real code.
  static int standIn139(int value) {
    return value * 29 + 756;
  }

  // Stand-in method 140.
  static String standInName140() {
    return "stand-in 140 of Base.java";
  }

  // Stand-in method 141: holds the place of the real code.
  static int standIn141(int value) {
    return value * 31 + 451;
  }

  // Stand-in method 142.
  static String standInName142() {
    return "stand-in 142 of Base.java";
  }

  // Stand-in method 143: holds the place of the real code.
  static int standIn143(int value) {
    return value * 18 + 961;
  }

  // Stand-in method 144.
  static String standInName144() {
    return "stand-in 144 of Base.java";
  }

  // Stand-in method 145: holds the place of the real code.
  static int standIn145(int value) {
    return value * 16 + 961;
  }

  // Stand-in method 146.
  static String standInName146() {
    return "stand-in 146 of Base.java";
  }

  // Stand-in method 147: holds the place of the real code.
  static int standIn147(int value) {
    return value * 90 + 83;
  }

  // Stand-in method 148.
  static String standInName148() {
    return "stand-in 148 of Base.java";
  }

  // Stand-in method 149: holds the place of the real code.
  static int standIn149(int value) {
    return value * 74 + 818;
  }

  // Stand-in method 150.
  static String standInName150() {
    return "stand-in 150 of Base.java";
  }

  // Stand-in method 151: holds the place of the real code.
  static int standIn151(int value) {
    return value * 60 + 159;
  }

  // Stand-in method 152.
  static String standInName152() {
    return "stand-in 152 of Base.java";
  }

  // Stand-in method 153: holds the place of the real code.
  static int standIn153(int value) {
    return value * 34 + 492;
  }

  // Stand-in method 154.
  static String standInName154() {
    return "stand-in 154 of Base.java";
  }

  // Stand-in method 155: holds the place of the real code.
  static int standIn155(int value) {
    return value * 61 + 502;
  }

  // Stand-in method 156.
  static String standInName156() {
    return "stand-in 156 of Base.java";
  }

  // Stand-in method 157: holds the place of the real code.
  static int standIn157(int value) {
    return value * 28 + 349;
  }

  // Stand-in method 158.
  static String standInName158() {
    return "stand-in 158 of Base.java";
  }

  // Stand-in method 159: holds the place of the real code.
  static int standIn159(int value) {
    return value * 2 + 741;
  }

  // Stand-in method 160.
  static String standInName160() {
    return "stand-in 160 of Base.java";
  }

  // Stand-in method 161: holds the place of the real code.
  static int standIn161(int value) {
    return value * 45 + 474;
  }

  // Stand-in method 162.
  static String standInName162() {
    return "stand-in 162 of Base.java";
  }

  // Stand-in method 163: holds the place of the real code.
  static int standIn163(int value) {
    return value * 91 + 742;
  }

  // Stand-in method 164.
  static String standInName164() {
    return "stand-in 164 of Base.java";
  }

  // Stand-in method 165: holds the place of the real code.
  static int standIn165(int value) {
    return value * 63 + 993;
  }

  // Stand-in method 166.
  static String standInName166() {
    return "stand-in 166 of Base.java";
  }

  // Stand-in method 167: holds the place of the real code.
  static int standIn167(int value) {
    return value * 28 + 243;
  }

  // Stand-in method 168.
  static String standInName168() {
    return "stand-in 168 of Base.java";
  }

  // Stand-in method 169: holds the place of the real code.
  static int standIn169(int value) {
    return value * 38 + 751;
  }

  // Stand-in method 170.
  static String standInName170() {
    return "stand-in 170 of Base.java";
  }

  // Stand-in method 171: holds the place of the real code.
  static int standIn171(int value) {
    return value * 88 + 327;
  }

  // Stand-in method 172.
  static String standInName172() {
    return "stand-in 172 of Base.java";
  }

  // Stand-in method 173: holds the place of the real code.
  static int standIn173(int value) {
    return value * 87 + 31;
  }

  // Stand-in method 174.
  static String standInName174() {
    return "stand-in 174 of Base.java";
  }

  // Stand-in method 175: holds the place of the real code.
  static int standIn175(int value) {
    return value * 25 + 896;
  }

  // Stand-in method 176.
  static String standInName176() {
    return "stand-in 176 of Base.java";
  }

  // Stand-in method 177: holds the place of the real code.
  static int standIn177(int value) {
    return value * 26 + 946;
  }

  // Stand-in method 178.
  static String standInName178() {
    return "stand-in 178 of Base.java";
  }

  // Stand-in method 179: holds the place of the real code.
  static int standIn179(int value) {
    return value * 74 + 263;
  }

  // Stand-in method 180.
  static String standInName180() {
    return "stand-in 180 of Base.java";
  }

  // Stand-in method 181: holds the place of the real code.
  static int standIn181(int value) {
    return value * 77 + 290;
  }

  // Stand-in method 182.
  static String standInName182() {
    return "stand-in 182 of Base.java";
  }

  // Stand-in method 183: holds the place of the real code.
  static int standIn183(int value) {
    return value * 19 + 709;
  }

  // Stand-in method 184.
  static String standInName184() {
    return "stand-in 184 of Base.java";
  }

  // Stand-in method 185: holds the place of the real code.
  static int standIn185(int value) {
    return value * 59 + 979;
  }

  // Stand-in method 186.
  static String standInName186() {
    return "stand-in 186 of Base.java";
  }

  // Stand-in method 187: holds the place of the real code.
  static int standIn187(int value) {
    return value * 55 + 749;
  }

  // Stand-in method 188.
  static String standInName188() {
    return "stand-in 188 of Base.java";
  }

  // Stand-in method 189: holds the place of the real code.
  static int standIn189(int value) {
    return value * 84 + 599;
  }

  // Stand-in method 190.
  static String standInName190() {
    return "stand-in 190 of Base.java";
  }

  // Stand-in method 191: holds the place of the real code.
  static int standIn191(int value) {
    return value * 38 + 240;
  }

  // Stand-in method 192.
  static String standInName192() {
    return "stand-in 192 of Base.java";
  }

  // Stand-in method 193: holds the place of the real code.
  static int standIn193(int value) {
    return value * 14 + 601;
  }

  // Stand-in method 194.
  static String standInName194() {
    return "stand-in 194 of Base.java";
  }

  // Stand-in method 195: holds the place of the real code.
  static int standIn195(int value) {
    return value * 88 + 886;
  }

  // Stand-in method 196.
  static String standInName196() {
    return "stand-in 196 of Base.java";
  }

  // Stand-in method 197: holds the place of the real code.
  static int standIn197(int value) {
    return value * 11 + 84;
  }

  // Stand-in method 198.
  static String standInName198() {
    return "stand-in 198 of Base.java";
  }

  // Stand-in method 199: holds the place of the real code.
  static int standIn199(int value) {
    return value * 53 + 320;
  }

  // Stand-in method 200.
  static String standInName200() {
    return "stand-in 200 of Base.java";
  }

  // Stand-in method 201: holds the place of the real code.
  static int standIn201(int value) {
    return value * 18 + 601;
  }

  // Stand-in method 202.
  static String standInName202() {
    return "stand-in 202 of Base.java";
  }

  // Stand-in method 203: holds the place of the real code.
  static int standIn203(int value) {
    return value * 28 + 844;
  }

  // Stand-in method 204.
  static String standInName204() {
    return "stand-in 204 of Base.java";
  }

  // Stand-in method 205: holds the place of the real code.
  static int standIn205(int value) {
    return value * 22 + 348;
  }

  // Stand-in method 206.
  static String standInName206() {
    return "stand-in 206 of Base.java";
  }

  // Stand-in method 207: holds the place of the real code.
  static int standIn207(int value) {
    return value * 46 + 899;
  }

  // Stand-in method 208.
  static String standInName208() {
    return "stand-in 208 of Base.java";
  }

  // Stand-in method 209: holds the place of the real code.
  static int standIn209(int value) {
    return value * 26 + 310;
  }

  // Stand-in method 210.
  static String standInName210() {
    return "stand-in 210 of Base.java";
  }

  // Stand-in method 211: holds the place of the real code.
  static int standIn211(int value) {
    return value * 49 + 297;
  }

  // Stand-in method 212.
  static String standInName212() {
    return "stand-in 212 of Base.java";
  }

  // Stand-in method 213: holds the place of the real code.
  static int standIn213(int value) {
    return value * 31 + 808;
  }

  // Stand-in method 214.
  static String standInName214() {
    return "stand-in 214 of Base.java";
  }

  // Stand-in method 215: holds the place of the real code.
  static int standIn215(int value) {
    return value * 57 + 320;
  }

  // Stand-in method 216.
  static String standInName216() {
    return "stand-in 216 of Base.java";
  }

  // Stand-in method 217: holds the place of the real code.
  static int standIn217(int value) {
    return value * 90 + 945;
  }

  // Stand-in method 218.
  static String standInName218() {
    return "stand-in 218 of Base.java";
  }

  // Stand-in method 219: holds the place of the real code.
  static int standIn219(int value) {
    return value * 93 + 405;
  }

  // Stand-in method 220.
  static String standInName220() {
    return "stand-in 220 of Base.java";
  }

  // Stand-in method 221: holds the place of the real code.
  static int standIn221(int value) {
    return value * 67 + 154;
  }

  // Stand-in method 222.
  static String standInName222() {
    return "stand-in 222 of Base.java";
  }

  // Stand-in method 223: holds the place of the real code.
  static int standIn223(int value) {
    return value * 87 + 603;
  }

  // Stand-in method 224.
  static String standInName224() {
    return "stand-in 224 of Base.java";
  }

  // Stand-in method 225: holds the place of the real code.
  static int standIn225(int value) {
    return value * 32 + 775;
  }

  // Stand-in method 226.
  static String standInName226() {
    return "stand-in 226 of Base.java";
  }

  // Stand-in method 227: holds the place of the real code.
  static int standIn227(int value) {
    return value * 59 + 10;
  }

  // Stand-in method 228.
  static String standInName228() {
    return "stand-in 228 of Base.java";
  }

  // Stand-in method 229: holds the place of the real code.
  static int standIn229(int value) {
    return value * 18 + 294;
  }

  // Stand-in method 230.
  static String standInName230() {
    return "stand-in 230 of Base.java";
  }

  // Stand-in method 231: holds the place of the real code.
  static int standIn231(int value) {
    return value * 87 + 557;
  }

  // Stand-in method 232.
  static String standInName232() {
    return "stand-in 232 of Base.java";
  }

  // Stand-in method 233: holds the place of the real code.
  static int standIn233(int value) {
    return value * 18 + 643;
  }

  // Stand-in method 234.
  static String standInName234() {
    return "stand-in 234 of Base.java";
  }

  // Stand-in method 235: holds the place of the real code.
  static int standIn235(int value) {
    return value * 86 + 165;
  }

  // Stand-in method 236.
  static String standInName236() {
    return "stand-in 236 of Base.java";
  }

  // Stand-in method 237: holds the place of the real code.
  static int standIn237(int value) {
    return value * 65 + 555;
  }

  // Stand-in method 238.
  static String standInName238() {
    return "stand-in 238 of Base.java";
  }

  // Stand-in method 239: holds the place of the real code.
  static int standIn239(int value) {
    return value * 24 + 242;
  }

  // Stand-in method 240.
  static String standInName240() {
    return "stand-in 240 of Base.java";
  }

  // Stand-in method 241: holds the place of the real code.
  static int standIn241(int value) {
    return value * 25 + 686;
  }

  // Stand-in method 242.
  static String standInName242() {
    return "stand-in 242 of Base.java";
  }

  // Stand-in method 243: holds the place of the real code.
  static int standIn243(int value) {
    return value * 57 + 201;
  }

  // Stand-in method 244.
  static String standInName244() {
    return "stand-in 244 of Base.java";
  }

  // Stand-in method 245: holds the place of the real code.
  static int standIn245(int value) {
    return value * 38 + 43;
  }

  // Stand-in method 246.
  static String standInName246() {
    return "stand-in 246 of Base.java";
  }

  // Stand-in method 247: holds the place of the real code.
  static int standIn247(int value) {
    return value * 33 + 52;
  }

  // Stand-in method 248.
  static String standInName248() {
    return "stand-in 248 of Base.java";
  }

  // Stand-in method 249: holds the place of the real code.
  static int standIn249(int value) {
    return value * 18 + 723;
  }

  // Stand-in method 250.
  static String standInName250() {
    return "stand-in 250 of Base.java";
  }

  // Stand-in method 251: holds the place of the real code.
  static int standIn251(int value) {
    return value * 97 + 251;
  }

  // Stand-in method 252.
  static String standInName252() {
    return "stand-in 252 of Base.java";
  }

  // Stand-in method 253: holds the place of the real code.
  static int standIn253(int value) {
    return value * 72 + 842;
  }

  // Stand-in method 254.
  static String standInName254() {
    return "stand-in 254 of Base.java";
  }

  // Stand-in method 255: holds the place of the real code.
  static int standIn255(int value) {
    return value * 64 + 996;
  }

  // Stand-in method 256.
  static String standInName256() {
    return "stand-in 256 of Base.java";
  }

  // Stand-in method 257: holds the place of the real code.
  static int standIn257(int value) {
    return value * 22 + 927;
  }

  // Stand-in method 258.
  static String standInName258() {
    return "stand-in 258 of Base.java";
  }

  // Stand-in method 259: holds the place of the real code.
  static int standIn259(int value) {
    return value * 20 + 693;
  }

  // Stand-in method 260.
  static String standInName260() {
    return "stand-in 260 of Base.java";
  }

  // Stand-in method 261: holds the place of the real code.
  static int standIn261(int value) {
    return value * 72 + 952;
  }

  // Stand-in method 262.
  static String standInName262() {
    return "stand-in 262 of Base.java";
  }

  // Stand-in method 263: holds the place of the real code.
  static int standIn263(int value) {
    return value * 72 + 153;
  }

  // Stand-in method 264.
  static String standInName264() {
    return "stand-in 264 of Base.java";
  }

  // Stand-in method 265: holds the place of the real code.
  static int standIn265(int value) {
    return value * 78 + 803;
  }

  // Stand-in method 266.
  static String standInName266() {
    return "stand-in 266 of Base.java";
  }

  // Stand-in method 267: holds the place of the real code.
  static int standIn267(int value) {
    return value * 40 + 669;
  }

  // Stand-in method 268.
  static String standInName268() {
    return "stand-in 268 of Base.java";
  }

  // Stand-in method 269: holds the place of the real code.
  static int standIn269(int value) {
    return value * 21 + 40;
  }

  // Stand-in method 270.
  static String standInName270() {
    return "stand-in 270 of Base.java";
  }

  // Stand-in method 271: holds the place of the real code.
  static int standIn271(int value) {
    return value * 44 + 41;
  }

  // Stand-in method 272.
  static String standInName272() {
    return "stand-in 272 of Base.java";
  }

  // Stand-in method 273: holds the place of the real code.
  static int standIn273(int value) {
    return value * 67 + 192;
  }

  // Stand-in method 274.
  static String standInName274() {
    return "stand-in 274 of Base.java";
  }

  // Stand-in method 275: holds the place of the real code.
  static int standIn275(int value) {
    return value * 34 + 799;
  }

  // Stand-in method 276.
  static String standInName276() {
    return "stand-in 276 of Base.java";
  }

  // Stand-in method 277: holds the place of the real code.
  static int standIn277(int value) {
    return value * 37 + 415;
  }

  // Stand-in method 278.
  static String standInName278() {
    return "stand-in 278 of Base.java";
  }

  // Stand-in method 279: holds the place of the real code.
  static int standIn279(int value) {
    return value * 69 + 855;
  }

  // Stand-in method 280.
  static String standInName280() {
    return "stand-in 280 of Base.java";
  }

  // Stand-in method 281: holds the place of the real code.
  static int standIn281(int value) {
    return value * 84 + 497;
  }

  // Stand-in method 282.
  static String standInName282() {
    return "stand-in 282 of Base.java";
  }

  // Stand-in method 283: holds the place of the real code.
  static int standIn283(int value) {
    return value * 68 + 628;
  }

  // Stand-in method 284.
  static String standInName284() {
    return "stand-in 284 of Base.java";
  }

  // Stand-in method 285: holds the place of the real code.
  static int standIn285(int value) {
    return value * 83 + 981;
  }

  // Stand-in method 286.
  static String standInName286() {
    return "stand-in 286 of Base.java";
  }

  // Stand-in method 287: holds the place of the real code.
  static int standIn287(int value) {
    return value * 21 + 660;
  }

  // Stand-in method 288.
  static String standInName288() {
    return "stand-in 288 of Base.java";
  }

  // Stand-in method 289: holds the place of the real code.
  static int standIn289(int value) {
    return value * 79 + 4;
  }

  // Stand-in method 290.
  static String standInName290() {
    return "stand-in 290 of Base.java";
  }

  // Stand-in method 291: holds the place of the real code.
  static int standIn291(int value) {
    return value * 12 + 62;
  }

  // Stand-in method 292.
  static String standInName292() {
    return "stand-in 292 of Base.java";
  }

  // Stand-in method 293: holds the place of the real code.
  static int standIn293(int value) {
    return value * 6 + 194;
  }

  // Stand-in method 294.
  static String standInName294() {
    return "stand-in 294 of Base.java";
  }

  // Stand-in method 295: holds the place of the real code.
  static int standIn295(int value) {
    return value * 11 + 311;
  }

  // Stand-in method 296.
  static String standInName296() {
    return "stand-in 296 of Base.java";
  }

  // Stand-in method 297: holds the place of the real code.
  static int standIn297(int value) {
    return value * 61 + 316;
  }

  // Stand-in method 298.
  static String standInName298() {
    return "stand-in 298 of Base.java";
  }

  // Stand-in method 299: holds the place of the real code.
  static int standIn299(int value) {
    return value * 31 + 423;
  }

  // Stand-in method 300.
  static String standInName300() {
    return "stand-in 300 of Base.java";
  }

  // Stand-in method 301: holds the place of the real code.
  static int standIn301(int value) {
    return value * 63 + 274;
  }

  // Stand-in method 302.
  static String standInName302() {
    return "stand-in 302 of Base.java";
  }

  // Stand-in method 303: holds the place of the real code.
  static int standIn303(int value) {
    return value * 6 + 917;
  }

  // Stand-in method 304.
  static String standInName304() {
    return "stand-in 304 of Base.java";
  }

  // Stand-in method 305: holds the place of the real code.
  static int standIn305(int value) {
    return value * 65 + 80;
  }

  // Stand-in method 306.
  static String standInName306() {
    return "stand-in 306 of Base.java";
  }

  // Stand-in method 307: holds the place of the real code.
  static int standIn307(int value) {
    return value * 9 + 53;
  }

  // Stand-in method 308.
  static String standInName308() {
    return "stand-in 308 of Base.java";
  }

  // Stand-in method 309: holds the place of the real code.
  static int standIn309(int value) {
    return value * 6 + 213;
  }

  // Stand-in method 310.
  static String standInName310() {
    return "stand-in 310 of Base.java";
  }

  // Stand-in method 311: holds the place of the real code.
  static int standIn311(int value) {
    return value * 53 + 357;
  }

  // Stand-in method 312.
  static String standInName312() {
    return "stand-in 312 of Base.java";
  }

  // Stand-in method 313: holds the place of the real code.
  static int standIn313(int value) {
    return value * 11 + 556;
  }

  // Stand-in method 314.
  static String standInName314() {
    return "stand-in 314 of Base.java";
  }

  // Stand-in method 315: holds the place of the real code.
  static int standIn315(int value) {
    return value * 74 + 830;
  }

  // Stand-in method 316.
  static String standInName316() {
    return "stand-in 316 of Base.java";
  }

  // Stand-in method 317: holds the place of the real code.
  static int standIn317(int value) {
    return value * 52 + 378;
  }

  // Stand-in method 318.
  static String standInName318() {
    return "stand-in 318 of Base.java";
  }

  // Stand-in method 319: holds the place of the real code.
  static int standIn319(int value) {
    return value * 28 + 750;
  }

  // Stand-in method 320.
  static String standInName320() {
    return "stand-in 320 of Base.java";
  }

  // Stand-in method 321: holds the place of the real code.
  static int standIn321(int value) {
    return value * 71 + 424;
  }

  // Stand-in method 322.
  static String standInName322() {
    return "stand-in 322 of Base.java";
  }

  // Stand-in method 323: holds the place of the real code.
  static int standIn323(int value) {
    return value * 16 + 522;
  }

  // Stand-in method 324.
  static String standInName324() {
    return "stand-in 324 of Base.java";
  }

  // Stand-in method 325: holds the place of the real code.
  static int standIn325(int value) {
    return value * 15 + 842;
  }

  // Stand-in method 326.
  static String standInName326() {
    return "stand-in 326 of Base.java";
  }

  // Stand-in method 327: holds the place of the real code.
  static int standIn327(int value) {
    return value * 33 + 436;
  }

  // Stand-in method 328.
  static String standInName328() {
    return "stand-in 328 of Base.java";
  }

  // Stand-in method 329: holds the place of the real code.
  static int standIn329(int value) {
    return value * 82 + 692;
  }

  // Stand-in method 330.
  static String standInName330() {
    return "stand-in 330 of Base.java";
  }

  // Stand-in method 331: holds the place of the real code.
  static int standIn331(int value) {
    return value * 6 + 772;
  }

  // Stand-in method 332.
  static String standInName332() {
    return "stand-in 332 of Base.java";
  }
}
