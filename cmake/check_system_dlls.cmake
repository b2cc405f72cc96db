# Fails unless PROGRAM imports only DLLs that come with Windows, and of those
# only what showing its window needs: the C++ runtime is linked in, no
# toolkit comes along, and the common dialogs and the shell are loaded when
# first used.
# cmake -DOBJDUMP=... -DPROGRAM=... -P check_system_dlls.cmake
cmake_minimum_required(VERSION 3.25)
set(system_dlls comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll user32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM} lists no DLL")
endif()
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST system_dlls)
    message(FATAL_ERROR "${PROGRAM} loads ${dll} at start")
  endif()
endforeach()
