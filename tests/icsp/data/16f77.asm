; A small program with user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 16f77.hex 16f77.asm
        processor 16f77
        include "p16f77.inc"
        __config _XT_OSC & _WDT_OFF & _PWRTE_ON & _BOREN_OFF & _CP_OFF
        include "chip-test-code.inc"
        end
