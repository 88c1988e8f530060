// All that a file of host functions needs; docs/scripting.md shows how to write one. A header that only holds
// script values includes platform/lua/references.h or scripting/variant.h instead.
#pragma once

#include "scripting/binding/accessors.h"
#include "scripting/binding/argument_checks.h"
#include "scripting/binding/registration.h"
#include "scripting/binding/safe_call.h"
#include "scripting/binding/script_calls.h"
#include "scripting/binding/script_table.h"
#include "scripting/converters/host_array.h"
#include "scripting/converters/object_converters.h"
#include "scripting/converters/value_converters.h"
#include "scripting/host/script_host.h"
