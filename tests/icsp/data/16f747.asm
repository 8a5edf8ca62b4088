; A small program with user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 16f747.hex 16f747.asm
        processor 16f747
        include "p16f747.inc"
        __config _CONFIG1, _INTRC_IO & _WDT_OFF & _PWRTE_ON & _MCLRE_ON & _BOREN_OFF & _BORV_20 & _DEBUG_OFF & _CCP2_RC1 & _CP_OFF
        __config _CONFIG2, _BORSEN_OFF & _IESO_OFF & _FCMEN_OFF
        include "chip-test-code.inc"
        end
