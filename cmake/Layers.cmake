# The layers hold: each of the game's libraries links only libraries below it in one order,
# and writes down the libraries whose headers it may see (layers/<library>.sees), which
# tests/LayersHold.cmake checks against what the compiler can actually reach.

# Libraries from the lowest up; a link from one to a library later in the list stops the
# configuration. Libraries this build does not make are passed by.
function(ff_check_layers)
  set(order ${ARGN})
  set(seen)
  foreach(library IN LISTS order)
    if(NOT TARGET ${library})
      continue()
    endif()
    get_target_property(links ${library} LINK_LIBRARIES)
    set(sees ${library})
    foreach(link IN LISTS links)
      if(NOT link MATCHES "^ff_")
        continue()
      endif()
      if(NOT link IN_LIST seen)
        message(FATAL_ERROR "${library} links ${link}, which is not below it: "
                            "the layers are ${order}")
      endif()
      list(APPEND sees ${FF_SEES_${link}})
    endforeach()
    list(REMOVE_DUPLICATES sees)
    set(FF_SEES_${library} ${sees})
    list(APPEND seen ${library})
    file(WRITE ${CMAKE_BINARY_DIR}/layers/${library}.sees "${sees}")
  endforeach()
endfunction()
