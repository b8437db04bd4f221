// The control numbers of the analysis dialogs FUNSIMP and FUNPAR, named once beside their
// templates; both dialogs use the same number for the same role.
#pragma once

namespace ctl {

// Buttons under the picture.
constexpr int Draw = 1;  // "Draw", later "Select method" or "All in one..."
constexpr int Exit = 2;
constexpr int NewFunction = 3;  // "New function/data"

// Expression stage.
constexpr int ExpressionGroup = 1024;
constexpr int ExpressionField = 1050;
constexpr int ExpressionReady = 1004;
constexpr int ExpressionLine = 1022;
constexpr int ExpressionDetails = 1033;
constexpr int ExpressionMarker = 1012;

// Abscissa stage.
constexpr int AbscissaGroup = 1028;
constexpr int LeftField = 1005;
constexpr int RightField = 1006;
constexpr int AbscissaReady = 1007;
constexpr int AbscissaLine = 1023;
constexpr int AbscissaDetails = 1034;
constexpr int AbscissaMarker = 1019;

// Ordinate stage.
constexpr int OrdinateGroup = 1101;
constexpr int Manual = 1020;
constexpr int AutoDetection = 1010;
constexpr int OrdinateDetails = 1059;
constexpr int YminLabel = 1035;
constexpr int YminField = 1025;
constexpr int YmaxLabel = 1036;
constexpr int YmaxField = 1026;
constexpr int OrdinateLine = 1102;
constexpr int OrdinateMarker = 1027;

// Integral / Zero choice (single-function dialog).
constexpr int CheckGroup = 1046;
constexpr int Integral = 1008;
constexpr int Zero = 1009;
constexpr int CheckMarker = 1047;

// Parameter stage (family dialog).
constexpr int ParameterGroup = 5;
constexpr int PInitField = 6;
constexpr int PLastField = 7;
constexpr int PStepField = 1037;
constexpr int AutomaticRefresh = 1041;
constexpr int StepByStep = 1044;
constexpr int ParameterReady = 1038;
constexpr int ParameterLine = 1040;
constexpr int SetDelay = 1055;
constexpr int ParameterDetails = 1039;
constexpr int ParameterMarker = 8;

// Results and the picture area.
constexpr int ResultsGroup = 1011;
constexpr int MessageLine1 = 1017;
constexpr int MessageLine2 = 1018;
constexpr int RangeLow = 1013;   // "Vmin="
constexpr int RangeHigh = 1014;  // "Vmax="
constexpr int CursorX = 1015;    // "x = "
constexpr int CursorY = 1016;    // "y = "
constexpr int Parameter = 1048;  // "parameter=", family dialog
constexpr int PictureFrame = 1052;
constexpr int Prev = 1053;  // "<< Prev", family dialog
constexpr int Next = 1054;  // "Next >>", family dialog

// Method selection (single-function dialog, as are the groups below).
constexpr int MethodGroup = 1103;
constexpr int MethodProgramHeader = 1086;      // "Program"
constexpr int MethodDescriptionHeader = 1087;  // "Description"
constexpr int MethodList = 1084;
constexpr int MethodDescription = 1085;
constexpr int MethodReady = 1104;
constexpr int MethodAbort = 9;

// Zero finding.
constexpr int ZeroGroup = 1115;
constexpr int ZeroErrAbs = 1106;
constexpr int ZeroErrRel = 1107;
constexpr int ZeroLimit = 1108;
constexpr int ZeroLeftLabel = 1119;
constexpr int ZeroLeft = 1109;
constexpr int ZeroLeftValue = 1120;
constexpr int ZeroRightLabel = 1121;
constexpr int ZeroRight = 1111;
constexpr int ZeroRightValue = 1122;
constexpr int ZeroStart = 1110;
constexpr int ZeroDetails = 1112;
constexpr int ZeroCancel = 1123;
constexpr int ZeroLine1 = 1113;
constexpr int ZeroLine2 = 1114;

// Integration.
constexpr int IntegralGroup = 1126;
constexpr int IntegralErrAbs = 1131;
constexpr int IntegralErrRel = 1132;
constexpr int IruleLabel = 1125;
constexpr int Irule = 1133;
constexpr int IntegralLeft = 1134;
constexpr int IntegralRight = 1135;
constexpr int IntegralStart = 1136;
constexpr int IntegralCancel = 1137;
constexpr int IntegralDetails = 1138;
constexpr int IntegralLine1 = 1139;
constexpr int IntegralLine2 = 1140;
constexpr int SingularityProperties = 1141;

// Singular points.
constexpr int SingularityGroup = 1144;
constexpr int SingularCount = 1167;
constexpr int SingularityOk = 1142;
constexpr int SingularityCancel = 1143;
constexpr int InsertValues = 1169;
constexpr int FirstSingularLabel = 1145;  // labels 1145, 1147, ... 1163
constexpr int FirstSingularField = 1146;  // fields 1146, 1148, ... 1164

}  // namespace ctl
