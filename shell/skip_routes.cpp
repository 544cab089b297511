#include "shell/skip_routes.h"

#include "missions/construction/Construction_Scene_01.h"
#include "missions/construction/Construction_Scene_02.h"
#include "missions/construction/Construction_Scene_04.h"
#include "missions/construction/Construction_Scene_05.h"
#include "missions/destruction/Destruction_Scene_01.h"
#include "missions/destruction/Destruction_Scene_02.h"
#include "missions/destruction/Destruction_Scene_03.h"
#include "missions/destruction/Destruction_Scene_04.h"
#include "missions/destruction/Destruction_Scene_05.h"

// One row per controller that a rewarded skip completes; a stored name without a row does nothing.
// Rows join as their controllers are built, in this order: "Destruction Scene 01".."05" to
// Show_Congratulation_Panel; "Assembling", "Fueling", "Washing" to Next_Button_Func;
// "Construction Scene 01".."13" to Show_Congratulation_Panel, except 03 to Skip_Button_Clicked and
// 10 and 12 to Show_Congratulation.
const std::vector<SkipRoute>& skip_routes() {
  static const std::vector<SkipRoute> routes = {
      route_to<Destruction_Scene_01, &Destruction_Scene_01::Show_Congratulation_Panel>("Destruction Scene 01"),
      route_to<Destruction_Scene_02, &Destruction_Scene_02::Show_Congratulation_Panel>("Destruction Scene 02"),
      route_to<Destruction_Scene_03, &Destruction_Scene_03::Show_Congratulation_Panel>("Destruction Scene 03"),
      route_to<Destruction_Scene_04, &Destruction_Scene_04::Show_Congratulation_Panel>("Destruction Scene 04"),
      route_to<Destruction_Scene_05, &Destruction_Scene_05::Show_Congratulation_Panel>("Destruction Scene 05"),
      route_to<Construction_Scene_01, &Construction_Scene_01::Show_Congratulation_Panel>("Construction Scene 01"),
      route_to<Construction_Scene_02, &Construction_Scene_02::Show_Congratulation_Panel>("Construction Scene 02"),
      route_to<Construction_Scene_04, &Construction_Scene_04::Show_Congratulation_Panel>("Construction Scene 04"),
      route_to<Construction_Scene_05, &Construction_Scene_05::Show_Congratulation_Panel>("Construction Scene 05"),
  };
  return routes;
}
