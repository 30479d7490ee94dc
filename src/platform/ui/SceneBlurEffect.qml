import Qt5Compat.GraphicalEffects // qmllint disable import

FastBlur { radius: 48 }
