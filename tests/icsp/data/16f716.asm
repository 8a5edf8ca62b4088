; A small program with user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 16f716.hex 16f716.asm
        processor 16f716
        include "p16f716.inc"
        __config _XT_OSC & _WDT_OFF & _PWRTE_ON & _BOREN_OFF & _BODENV_40 & _CP_OFF
        include "chip-test-code.inc"
        end
