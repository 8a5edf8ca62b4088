; A small program with user IDs and the configuration word(s) (and data EEPROM bytes) for the
; chip command tests. Built with: gpasm -o 16f818.hex 16f818.asm
        processor 16f818
        include "p16f818.inc"
        __config _XT_OSC & _WDT_OFF & _PWRTE_ON & _MCLRE_ON & _BOREN_OFF & _LVP_OFF & _CPD_OFF & _WRT_OFF & _DEBUG_OFF & _CCPMX_RB2 & _CP_OFF
        include "chip-test-body.inc"
        end
