# Unity build in batches. Most of a clean build is each unit reading the
# precompiled header and the Qt headers over again, and compiling the same
# inline Qt code again; a batch of units compiled as one reads and compiles
# them once.
#
# The units of this project keep their helpers in anonymous namespaces
# under the same few names (kLargura, kMascara, desenhoDaJanela, ...); two
# such units in one batch would clash. So the batches are made here, not by
# CMake's plain count: each unit's names declared at the start of a line
# (the file-scope declarations: constants, functions, types, aliases,
# macros) and the names its using-declarations bring in are read, and a unit
# joins the first batch that has room where none of its names meets a name
# another unit declares (two units may bring in the same name). A unit
# added later, or a name added to a unit, changes the batches at the next
# configure, which every edit of a unit triggers (the batches follow the
# code, never a list kept by hand).
#
# On by default: a clean build (CI's, a new checkout's) reads the precompiled
# header and compiles the inline Qt code once per batch, not once per unit.
# A developer who rebuilds one unit at a time may turn it off in a build
# folder (-DZUV_UNITY=OFF): a batch recompiles all its units at each edit.
# A unit whose using-directive or namespace alias the reading misses can
# still meet a name of another unit of its batch: the compiler says so, and
# the test command, which builds in batches as CI does, shows it first.
option(ZUV_UNITY "Compile the units of each target in batches" ON)
set(ZUV_UNITY_LOTE 8 CACHE STRING "Units per batch of the unity build")

# The names a unit declares at file scope (into saida) and brings in by
# using-declarations (into trazidos): a declaration starts a line (the
# contents of namespaces are not indented here) and its name is the first
# unqualified identifier followed by "(", "=", "[", "{" or ";".
function(_zuv_nomes_da_unidade arquivo saida trazidos diretiva)
  file(STRINGS "${arquivo}" linhas REGEX "^[A-Za-z_#:]")
  set(nomes)
  set(usados)
  set(tem_diretiva FALSE)
  foreach(linha IN LISTS linhas)
    if(linha MATCHES "^using namespace ")
      # Every name of that namespace stays visible to the units after this
      # one in the batch: such a unit goes last in its batch (see zuv_unity).
      set(tem_diretiva TRUE)
    elseif(linha MATCHES "^namespace +([A-Za-z_][A-Za-z0-9_]*) *=")
      # A namespace alias: two units may give one alias different targets.
      list(APPEND nomes "${CMAKE_MATCH_1}")
    elseif(linha MATCHES "^(namespace|return|public|private|protected|template|TEST|Q_)")
      continue()
    elseif(linha MATCHES "^#define +([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND nomes "${CMAKE_MATCH_1}")
    elseif(linha MATCHES "^#")
      continue()
    elseif(linha MATCHES "^(struct|class|union|enum class|enum struct|enum) +([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND nomes "${CMAKE_MATCH_2}")
    elseif(linha MATCHES "^using +([A-Za-z_][A-Za-z0-9_]*) *=")
      list(APPEND nomes "${CMAKE_MATCH_1}")
    elseif(linha MATCHES "^using +[A-Za-z_:]*::([A-Za-z_][A-Za-z0-9_]*) *;")
      # A name brought in stays visible to the units after it in the batch.
      list(APPEND usados "${CMAKE_MATCH_1}")
    elseif(linha MATCHES "[ *&]([A-Za-z_][A-Za-z0-9_]*) *[(=[{;]")
      list(APPEND nomes "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES nomes)
  list(REMOVE_DUPLICATES usados)
  set(${saida} "${nomes}" PARENT_SCOPE)
  set(${trazidos} "${usados}" PARENT_SCOPE)
  set(${diretiva} ${tem_diretiva} PARENT_SCOPE)
endfunction()

# zuv_unity(target): the target's units are compiled in batches of at most
# ZUV_UNITY_LOTE units that share no file-scope name.
function(zuv_unity target)
  if(NOT ZUV_UNITY)
    return()
  endif()
  get_target_property(fontes ${target} SOURCES)
  get_target_property(pasta ${target} SOURCE_DIR)
  set(lotes 0)
  set(primeiras)
  set(ultimas)
  foreach(fonte IN LISTS fontes)
    if(NOT fonte MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH fonte BASE_DIRECTORY "${pasta}" OUTPUT_VARIABLE arquivo)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${arquivo}")
    _zuv_nomes_da_unidade("${arquivo}" nomes usados diretiva)
    # The unit's own header declares its types: two units whose headers
    # give one name to different types are kept apart too.
    cmake_path(REPLACE_EXTENSION arquivo LAST_ONLY ".h" OUTPUT_VARIABLE cabecalho)
    if(EXISTS "${cabecalho}")
      _zuv_nomes_da_unidade("${cabecalho}" nomes_h usados_h diretiva_h)
      list(APPEND nomes ${nomes_h})
      list(REMOVE_DUPLICATES nomes)
    endif()
    # The first batch with room that shares none of the unit's names.
    set(escolhido -1)
    set(i 0)
    while(i LESS lotes)
      if(tamanho_${i} LESS ZUV_UNITY_LOTE AND NOT (diretiva AND diretiva_${i}))
        set(livre TRUE)
        foreach(nome IN LISTS nomes)
          if(nome IN_LIST nomes_${i} OR nome IN_LIST usados_${i})
            set(livre FALSE)
            break()
          endif()
        endforeach()
        foreach(nome IN LISTS usados)
          if(nome IN_LIST nomes_${i})
            set(livre FALSE)
            break()
          endif()
        endforeach()
        if(livre)
          set(escolhido ${i})
          break()
        endif()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    if(escolhido EQUAL -1)
      set(escolhido ${lotes})
      set(tamanho_${escolhido} 0)
      set(nomes_${escolhido})
      set(usados_${escolhido})
      set(diretiva_${escolhido} FALSE)
      math(EXPR lotes "${lotes} + 1")
    endif()
    math(EXPR tamanho_${escolhido} "${tamanho_${escolhido}} + 1")
    list(APPEND nomes_${escolhido} ${nomes})
    list(APPEND usados_${escolhido} ${usados})
    if(diretiva)
      set(diretiva_${escolhido} TRUE)
      list(APPEND ultimas "${arquivo}")
    else()
      list(APPEND primeiras "${arquivo}")
    endif()
    set_property(SOURCE "${arquivo}" DIRECTORY "${pasta}" PROPERTY UNITY_GROUP "lote${escolhido}")
  endforeach()
  # A batch includes its units in the target's order: the one unit of a
  # batch with a using-directive is put after the others.
  set(outras)
  foreach(fonte IN LISTS fontes)
    if(NOT fonte MATCHES "\\.cpp$")
      list(APPEND outras "${fonte}")
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${primeiras} ${ultimas} ${outras})
  # A test's fixture in an anonymous namespace of a unit the batch includes
  # draws a warning per test that means nothing for a batch.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# zuv_unity_em_tudo(): zuv_unity for every library and program of the
# project, called once after all folders are read.
function(zuv_unity_em_tudo)
  _zuv_unity_na_pasta("${CMAKE_SOURCE_DIR}")
endfunction()

function(_zuv_unity_na_pasta pasta)
  get_property(alvos DIRECTORY "${pasta}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      zuv_unity(${alvo})
    endif()
  endforeach()
  get_property(subpastas DIRECTORY "${pasta}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subpastas)
    _zuv_unity_na_pasta("${sub}")
  endforeach()
endfunction()
