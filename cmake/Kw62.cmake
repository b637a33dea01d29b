# Build helpers shared by every folder: warnings, platform-filtered sources, libraries.
function(kw62_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A library made of every .cpp in the current folder that is not meant for
# another platform: *_win.cpp only on Windows, *_posix.cpp only elsewhere.
function(kw62_platform_sources out)
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(keep)
  foreach(f IN LISTS all)
    get_filename_component(name ${f} NAME_WE)
    if(name MATCHES "_win$" AND NOT WIN32)
      continue()
    endif()
    if(name MATCHES "_posix$" AND WIN32)
      continue()
    endif()
    list(APPEND keep ${f})
  endforeach()
  set(${out} ${keep} PARENT_SCOPE)
endfunction()

# kw62_library(NAME DEPS...): a static library of the current folder's sources
# (platform-filtered), linked to DEPS. Its dependents see only its public
# headers, include/<folder>/*.h, included as "<folder>/name.h"; the headers
# beside its sources are its own.
function(kw62_library name)
  kw62_platform_sources(sources)
  add_library(${name} STATIC ${sources})
  kw62_public_headers(${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
  kw62_warnings(${name})
endfunction()

# kw62_public_headers(NAME): the current folder's include/ for NAME's
# dependents, the folder itself for NAME alone; and NAME_internals, which
# gives the folder to the tests, fuzz targets and benchmarks that look inside
# the library (its reader, its queue), and to nothing else.
function(kw62_public_headers name)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                     PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name}_internals INTERFACE)
  target_include_directories(${name}_internals INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_internals INTERFACE ${name})
endfunction()
