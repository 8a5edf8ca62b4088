; A small program with user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 16f74.hex 16f74.asm
        processor 16f74
        include "p16f74.inc"
        __config _XT_OSC & _WDT_OFF & _PWRTE_ON & _BOREN_OFF & _CP_OFF
        include "chip-test-code.inc"
        end
