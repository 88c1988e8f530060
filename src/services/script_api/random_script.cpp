/*
 * Hands script arguments to the zq_rand functions and pushes back what they return; srand alone
 * gives the script no result.
 */
#include "services/script_api/random_script.h"

#include "core/zq/portable_random.h"
#include "scripting/script_api.h"

namespace zambro {

int LuaToRandomFunc::srand(lua_State*) {
  zq_rand::g_srand(Get<uint32_t>(1));
  return 0;
}

int LuaToRandomFunc::rand_float_range(lua_State*) { return Put(zq_rand::g_float_range(Get<float>(1))); }

int LuaToRandomFunc::rand_float0(lua_State*) { return Put(zq_rand::g_float0(Get<float>(1))); }

// The int32_t reads select the integer overload of g_rand; rand_float reaches the float overload
// under the same name.
int LuaToRandomFunc::rand_int(lua_State*) { return Put(zq_rand::g_rand(Get<int32_t>(1), Get<int32_t>(2))); }

int LuaToRandomFunc::rand_float(lua_State*) {
  RequireTypes<float, float>("rand_float(minVal, maxVal)");
  return Put(zq_rand::g_rand(Get<float>(1), Get<float>(2)));
}

}  // namespace zambro
