// The drawing tools of the editor: one of each, registered with the tools' base as it is built.
#include "tvndrawanimationtool.h"
#include "tvndrawarctool.h"
#include "tvndrawelipsetool.h"
#include "tvndrawfoldlinetool.h"
#include "tvndrawfreelinetool.h"
#include "tvndrawlinecircletool.h"
#include "tvndrawlinetool.h"
#include "tvndrawpolygontool.h"
#include "tvndrawrecttool.h"
#include "tvndrawroundedrecttool.h"
#include "tvndrawselecttool.h"
#include "tvndrawtexttool.h"
#include "tvndrawtool.h"

// The list comes first: the tools below append themselves to it as they are built.
QVector<TvnDrawTool *> TvnDrawTool::c_tools;

// Every tool, in the order of the list, defined in this one file after the list so that they
// are built in this order. The file stands apart from the tools' base so that the base, which
// the scene uses, includes none of the tools, which use the scene.
static TvnDrawRectTool s_rectTool;
static TvnDrawElipseTool s_elipseTool;
static TvnDrawLineTool s_lineTool;
static TvnDrawPolygonTool s_polygonTool;
static TvnDrawSelectTool s_selectTool;
static TvnDrawFoldLineTool s_foldLineTool;
static TvnDrawFreeLineTool s_freeLineTool;
static TvnDrawLineCircleTool s_lineCircleTool;
static TvnDrawRoundedRectTool s_roundedRectTool;
static TvnDrawArcTool s_arcTool;
static TvnDrawTextTool s_textTool;
static TvnDrawAnimationTool s_animationTool;

